/*
 * Ties a feature to the unit whose level opens it: after Subscribe, changes of that unit are sent
 * on as changes of the feature until SetShow.
 */
#include "games/merge/data/features.h"

#include "core/files/extract.h"
#include "engine/content/fields.h"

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
  // The subscription outlives SetShow; this flag is what silences it.
  if (!show) Send();
}

void DataFeature::SetShow() {
  show = true;
  Send();
}

void DataFeature::Describe(Fields<DataFeature>& fields) { fields.Optional("show", &DataFeature::show); }

}  // namespace Qavo::Merge
