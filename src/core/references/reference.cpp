/*
 * Reads and writes the fields that design records share, in three layers: identity, icon, then
 * name and prefab. Each layer's `Serialize` and `Deserealize` runs the one below first and then
 * handles its own fields. A derived record continues the chain in the same way.
 */
#include "core/references/reference.h"

#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceBase::Describe(Fields<ReferenceBase>& fields) {
  fields.Optional("id", &ReferenceBase::id)
      .Optional("order", &ReferenceBase::order)
      .Optional("type", &ReferenceBase::type)
      .Optional("clearVersion", &ReferenceBase::clearVersion);
}

// Looks up by the virtual `Type()`, so a kind that answers its type without the field still finds
// its data.
Data* ReferenceBase::Data() const { return CachedData(data, Type(), id); }

Json ReferenceBase::Serialize() const {
  Json dictionary = Json::Object();
  WriteFields(*this, dictionary);
  return dictionary;
}

void ReferenceBase::Deserealize(const Json& dictionary) {
  // Anything but an object leaves the record untouched. The derived layers repeat the check,
  // because returning here would not stop them from reading their own fields.
  if (!dictionary.IsObject()) return;
  ReadFields(*this, dictionary);
}

void ReferenceIcon::Describe(Fields<ReferenceIcon>& fields) {
  fields.Base<ReferenceBase>().Optional("icon", &ReferenceIcon::icon);
}

std::string ReferenceIcon::GetIcon(std::string_view variant, std::string_view quality) const {
  // With icon "coin", variant "big" gives "coin_big", and quality "hd" makes it "coin_big_hd".
  return fmt::format("{}_{}{}{}", Icon(), variant, quality.empty() ? "" : "_", quality);
}

Json ReferenceIcon::Serialize() const {
  Json dictionary = ReferenceBase::Serialize();
  WriteFields<ReferenceIcon, ReferenceBase>(*this, dictionary);
  return dictionary;
}

void ReferenceIcon::Deserealize(const Json& dictionary) {
  if (!dictionary.IsObject()) return;
  ReferenceBase::Deserealize(dictionary);
  ReadFields<ReferenceIcon, ReferenceBase>(*this, dictionary);
}

void Reference::Describe(Fields<Reference>& fields) {
  fields.Base<ReferenceIcon>().Optional("name", &Reference::name).Optional("prefab", &Reference::prefab);
}

Json Reference::Serialize() const {
  Json dictionary = ReferenceIcon::Serialize();
  WriteFields<Reference, ReferenceIcon>(*this, dictionary);
  return dictionary;
}

void Reference::Deserealize(const Json& dictionary) {
  if (!dictionary.IsObject()) return;
  ReferenceIcon::Deserealize(dictionary);
  ReadFields<Reference, ReferenceIcon>(*this, dictionary);
}

}  // namespace Qavo
