#pragma once

#include "games/merge/data/features.h"
#include "ui/ui_base.h"

namespace Qavo::Merge {

// Keeps an object hidden until its feature opens, and then queues the news, once for each player. The object
// must be active in its template: a feature that has been shown is not looked at again.
class FeatureChecker : public UIBase {
 public:
  static void Describe(Fields<FeatureChecker>& fields);
  void Init() override;

  std::string dataId = "features.randomBonuses";
  Handle<SceneObject> switched;

 private:
  void OnChanged();

  Handle<DataFeature> dataFeature;
};

}  // namespace Qavo::Merge
