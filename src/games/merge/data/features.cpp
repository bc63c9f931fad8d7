#include "games/merge/data/features.h"

#include "core/extract.h"

namespace Qavo::Merge {

void ReferenceFeature::Describe(Fields<ReferenceFeature>& fields) {
  fields.Base<Reference>().Optional("requirement", &ReferenceFeature::requirement);
}

void DataFeature::Subscribe() {
  if (DataUnit* unit = UnitRecordOfLevel(Reference()->requirement->unitLevel)) {
    unit->OnChangedItem.AddOnce(this, &DataFeature::OnChangedUnit);
  }
}

void DataFeature::OnChangedUnit() {
  if (!show) Send();
}

void DataFeature::SetShow() {
  show = true;
  Send();
}

Json DataFeature::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("show", show);
  return dictionary;
}

void DataFeature::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  show = Extract<bool>(dictionary, "show");
}

}  // namespace Qavo::Merge
