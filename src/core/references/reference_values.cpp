/*
 * Ties each record's members to the names they have in design data. Each description starts from
 * that of its base, so the shared fields come first and only the record's own are added here.
 */
#include "core/references/reference_values.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceBool::Describe(Fields<ReferenceBool>& fields) {
  fields.Base<ReferenceBase>().Optional("defaultValue", &ReferenceBool::defaultValue);
}

// `description` and `maxValue` are named here for design data, although `kLeftOut` keeps them out
// of the dictionary form.
void ReferenceLong::Describe(Fields<ReferenceLong>& fields) {
  fields.Base<ReferenceBase>()
      .Optional("defaultValue", &ReferenceLong::defaultValue)
      .Optional("description", &ReferenceLong::description)
      .Optional("maxValue", &ReferenceLong::maxValue);
}

void ReferenceString::Describe(Fields<ReferenceString>& fields) {
  fields.Base<ReferenceBase>().Optional("defaultValue", &ReferenceString::defaultValue);
}

void ReferenceResource::Describe(Fields<ReferenceResource>& fields) {
  fields.Base<Reference>()
      .Optional("defaultValue", &ReferenceResource::defaultValue)
      .Optional("isVisible", &ReferenceResource::isVisible)
      .Optional("pageOnClick", &ReferenceResource::pageOnClick)
      .Optional("itemType", &ReferenceResource::itemType);
}

void ReferenceSelectableObject::Describe(Fields<ReferenceSelectableObject>& fields) {
  fields.Base<Reference>().Optional("isDefault", &ReferenceSelectableObject::isDefault);
}

// The base here is the collection itself, not a record, so the two id lists stand beside the
// records in the same object.
void ReferenceResources::Describe(Fields<ReferenceResources>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("defaultFilter", &ReferenceResources::defaultFilter)
      .Optional("filterShops", &ReferenceResources::filterShops);
}

}  // namespace Qavo
