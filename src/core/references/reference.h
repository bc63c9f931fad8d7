#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/references/form_fields.h"
#include "core/types/reference_type.h"
#include "engine/base/json.h"
#include "engine/prelude.h"

namespace Qavo {

class Data;

// One configured thing of a game, known by its type and a dotted id such as "resources.gold".
//
// A record has two outer forms. `Describe` is the authored one: lenient, and it covers every field.
// `Serialize` and `Deserealize` are the strict dictionary form that copies and tools use: a missing
// key reads as zero, and many authored fields have no key in it.
class ReferenceBase : public SharedObject {
 public:
  static void Describe(Fields<ReferenceBase>& fields);

  virtual ReferenceType Type() const { return type; }
  // The player's record of the same type and id, or null.
  Qavo::Data* Data() const;

  virtual Json Serialize() const;
  virtual void Deserealize(const Json& dictionary);

  // Fills in what authored data may leave out. The owning collection calls it once the record has its
  // type; a record passes it on to the records nested in it. Running it twice changes nothing.
  virtual void Derive() {}

  std::string id;
  ReferenceType type = ReferenceType::None;
  int64_t order = -1;
  std::string clearVersion;  // a counter saved under another version starts again
  // The dictionary form stores the type that the kind answers, which a kind may give without the field, and
  // leaves out the counters' version.
  static constexpr auto kAnswered = AnsweredBy(&ReferenceBase::type, &ReferenceBase::Type);
  static constexpr std::tuple kLeftOut{&ReferenceBase::clearVersion};

 private:
  mutable Handle<Qavo::Data> data;
};

// Every record kind derives from the one base, so the base is the interface.
using IReference = ReferenceBase;

class ReferenceIcon : public ReferenceBase {
 public:
  static void Describe(Fields<ReferenceIcon>& fields);

  virtual std::string Icon() const { return icon; }
  // The path of a variant of the icon: "<icon>_<variant>[_<quality>]".
  virtual std::string GetIcon(std::string_view variant, std::string_view quality = {}) const;

  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  std::string icon;  // resource path
};

class Reference : public ReferenceIcon {
 public:
  static void Describe(Fields<Reference>& fields);

  // A localization key for most kinds; quests and bonus grades answer finished text.
  virtual std::string Name() const { return name; }

  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  std::string name;
  std::string prefab;  // resource path of an object template
};

// A new record or collection read from its dictionary form.
template <class T>
Shared<T> FromDictionary(const Json& dictionary) {
  auto made = std::make_shared<T>();
  made->Deserealize(dictionary);
  return made;
}

// What makes each kind of a record from its dictionary form, by the name that the kind answers:
//   KindsByName<ReferencePrice, ReferencePriceResource, ReferencePriceAds>(&ReferencePrice::PriceType)
template <class Base, class... Kind>
std::map<std::string, std::function<Shared<Base>(const Json&)>> KindsByName(std::string (Base::*name)()
                                                                                const) {
  return {{(Kind().*name)(), &FromDictionary<Kind>}...};
}

}  // namespace Qavo
