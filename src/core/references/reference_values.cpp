#include "core/references/reference_values.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceBool::Describe(Fields<ReferenceBool>& fields) {
  fields.Base<ReferenceBase>().Optional("defaultValue", &ReferenceBool::defaultValue);
}

Json ReferenceBool::Serialize() const {
  Json dictionary = ReferenceBase::Serialize();
  dictionary.Set("defaultValue", defaultValue);
  return dictionary;
}

void ReferenceBool::Deserealize(const Json& dictionary) {
  ReferenceBase::Deserealize(dictionary);
  defaultValue = Extract<bool>(dictionary, "defaultValue");
}

void ReferenceLong::Describe(Fields<ReferenceLong>& fields) {
  fields.Base<ReferenceBase>()
      .Optional("defaultValue", &ReferenceLong::defaultValue)
      .Optional("description", &ReferenceLong::description)
      .Optional("maxValue", &ReferenceLong::maxValue);
}

Json ReferenceLong::Serialize() const {
  Json dictionary = ReferenceBase::Serialize();
  dictionary.Set("defaultValue", defaultValue);
  return dictionary;
}

void ReferenceLong::Deserealize(const Json& dictionary) {
  ReferenceBase::Deserealize(dictionary);
  defaultValue = Extract<int64_t>(dictionary, "defaultValue");
}

void ReferenceString::Describe(Fields<ReferenceString>& fields) {
  fields.Base<ReferenceBase>().Optional("defaultValue", &ReferenceString::defaultValue);
}

Json ReferenceString::Serialize() const {
  Json dictionary = ReferenceBase::Serialize();
  dictionary.Set("defaultValue", defaultValue);
  return dictionary;
}

void ReferenceString::Deserealize(const Json& dictionary) {
  ReferenceBase::Deserealize(dictionary);
  defaultValue = Extract<std::string>(dictionary, "defaultValue");
}

void ReferenceResource::Describe(Fields<ReferenceResource>& fields) {
  fields.Base<Reference>()
      .Optional("defaultValue", &ReferenceResource::defaultValue)
      .Optional("isVisible", &ReferenceResource::isVisible)
      .Optional("pageOnClick", &ReferenceResource::pageOnClick)
      .Optional("itemType", &ReferenceResource::itemType);
}

Json ReferenceResource::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("defaultValue", defaultValue);
  dictionary.Set("isVisible", isVisible);
  dictionary.Set("pageOnClick", EnumNumber(pageOnClick));
  dictionary.Set("itemType", EnumNumber(itemType));
  return dictionary;
}

void ReferenceResource::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  defaultValue = Extract<int64_t>(dictionary, "defaultValue");
  isVisible = Extract<bool>(dictionary, "isVisible");
  pageOnClick = ExtractEnumNumber<Page>(dictionary, "pageOnClick");
  itemType = ExtractEnumNumber<UIItemType>(dictionary, "itemType");
}

void ReferenceSelectableObject::Describe(Fields<ReferenceSelectableObject>& fields) {
  fields.Base<Reference>().Optional("isDefault", &ReferenceSelectableObject::isDefault);
}

Json ReferenceSelectableObject::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("isDefault", isDefault);
  return dictionary;
}

void ReferenceSelectableObject::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  isDefault = Extract<bool>(dictionary, "isDefault");
}

void ReferenceResources::Describe(Fields<ReferenceResources>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("defaultFilter", &ReferenceResources::defaultFilter)
      .Optional("filterShops", &ReferenceResources::filterShops);
}

}  // namespace Qavo
