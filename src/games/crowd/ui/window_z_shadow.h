#pragma once

#include "ui/window.h"

namespace Qavo::Crowd {

// Clouds that part over the other windows.
class WindowZShadow : public Window {
 public:
  static void Describe(Fields<WindowZShadow>& fields);

  float minCloudSpeed = 0.1f, maxCloudSpeed = 100;  // UI units a step
  std::vector<Handle<SceneObject>> cloudsToLeft, cloudsToRight;

 private:
  void Start() override;
  Routine Drift();
};

}  // namespace Qavo::Crowd
