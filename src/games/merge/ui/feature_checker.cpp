/*
 * Shows an object while its feature is open to the payer, and at the first opening queues the
 * congratulation page and marks the feature as shown.
 */
#include "games/merge/ui/feature_checker.h"

#include "core/data/payer.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void FeatureChecker::Describe(Fields<FeatureChecker>& fields) {
  fields.Base<UIBase>()
      .Optional("dataId", &FeatureChecker::dataId)
      .Required("switched", &FeatureChecker::switched);
}

void FeatureChecker::Init() {
  UIBase::Init();
  dataFeature = GetData<DataFeature>(ReferenceType::Features, dataId);
  if (!dataFeature || dataFeature->show) return;
  dataFeature->Subscribe();
  Watch(dataFeature, &FeatureChecker::OnChanged);
}

void FeatureChecker::OnChanged() {
  const bool opened = dataFeature->Opened(payer);
  SetVisible(switched, opened);
  if (!opened || dataFeature->show) return;
  const ReferenceFeature& feature = *dataFeature->Reference();
  Hub::QueuePage(Page::CongratulationFeature, {feature.Icon(), feature.Name()});
  // Removed before SetShow, so that a change signalled there does not lead back into this method.
  dataFeature->OnChangedItem.Remove(this);
  dataFeature->SetShow();
}

}  // namespace Qavo::Merge
