#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/extract.h"
#include "core/references/reference.h"
#include "engine/content/types.h"

// Helpers for `Serialize` and `Deserealize`, of design records and player records alike.
namespace Qavo {

namespace Detail {

// Whether the dictionary form writes a field of this kind by itself: bool, int, int64_t, float, double,
// std::string or an enumeration.
bool IsPlainField(const FieldInfo& field);
// `object` is where the described class starts.
void WriteField(const FieldInfo& field, const std::byte* object, Json& dictionary);
void ReadField(const FieldInfo& field, std::byte* object, const Json& dictionary);
std::vector<const FieldInfo*> PlainFields(const TypeInfo& type, const TypeInfo* base);

template <class T, class Base>
const std::vector<const FieldInfo*>& PlainFieldsOf() {
  if constexpr (std::is_void_v<Base>) {
    static const std::vector<const FieldInfo*> fields = PlainFields(TypeOf<T>(), nullptr);
    return fields;
  } else {
    static const std::vector<const FieldInfo*> fields = PlainFields(TypeOf<T>(), &TypeOf<Base>());
    return fields;
  }
}

}  // namespace Detail

// The dictionary form of the fields that T's Describe names, where each is stored under its own name: written
// in Describe's order and read back through Extract, with enumerations as their numbers. Those of `Base` are
// left to its own Serialize, and a field of any other kind (a list, a link, a nested record) to the caller:
//   Json ReferencePlant::Serialize() const {
//     Json dictionary = Reference::Serialize();
//     WriteFields<ReferencePlant, Reference>(*this, dictionary);
//     return dictionary;
//   }
template <class T, class Base = void>
void WriteFields(const T& record, Json& dictionary) {
  for (const FieldInfo* field : Detail::PlainFieldsOf<T, Base>())
    Detail::WriteField(*field, reinterpret_cast<const std::byte*>(&record), dictionary);
}

template <class T, class Base = void>
void ReadFields(T& record, const Json& dictionary) {
  for (const FieldInfo* field : Detail::PlainFieldsOf<T, Base>())
    Detail::ReadField(*field, reinterpret_cast<std::byte*>(&record), dictionary);
}

// A record whose dictionary form is its base's and then the plain fields that it describes:
//   class ReferenceCube : public FieldForm<ReferenceCube, Reference> { static void Describe(...); ... };
// A record with more to store overrides Serialize and Deserealize and calls these first.
template <class Self, class Base>
class FieldForm : public Base {
 public:
  using Base::Base;

  Json Serialize() const override {
    Json dictionary = Base::Serialize();
    WriteFields<Self, Base>(static_cast<const Self&>(*this), dictionary);
    return dictionary;
  }
  void Deserealize(const Json& dictionary) override {
    Base::Deserealize(dictionary);
    ReadFields<Self, Base>(static_cast<Self&>(*this), dictionary);
  }
};

// Enumerations are stored as their numbers.
template <class Enum>
Json EnumNumber(Enum value) {
  return Json(static_cast<int64_t>(value));
}

template <class Enum>
Enum ExtractEnumNumber(const Json& dictionary, std::string_view key) {
  return static_cast<Enum>(Extract<int64_t>(dictionary, key));
}

// The dictionary of a nested record or collection; null when there is none.
template <class T>
Json SerializeNested(const Shared<T>& nested) {
  return nested ? nested->Serialize() : Json();
}

// Reads an entry into the nested record or collection, which is made when it is missing.
template <class T>
void ReadNested(Shared<T>& nested, const Json& dictionary, std::string_view key) {
  if (!nested) nested = std::make_shared<T>();
  nested->Deserealize(ExtractDictionary(dictionary, key));
}

}  // namespace Qavo
