#pragma once

#include <string>

#include "core/registry/static_behaviour.h"

namespace Qavo {

// Saves a picture of the screen into "Screenshots", beside the data folder, on a key or a many-fingered
// touch.
class ScreenshotMaker : public StaticBehaviour {
 public:
  static void Describe(Fields<ScreenshotMaker>& fields);
  StaticType ServiceKey() const override { return StaticType::ScreenshotMaker; }

  void MakeScreen() const;

  std::string keyCode = "F3";  // on a desktop
  int touchesCount = 5;        // on a phone

 private:
  void OnFrame() override;
};

}  // namespace Qavo
