#pragma once

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace Engine {

// Widens its camera's view on a screen narrower than `aspect`, so that nothing is lost at the sides.
class KeepViewWidth : public Component {
 public:
  static void Describe(Fields<KeepViewWidth>& fields) {
    fields.Required("camera", &KeepViewWidth::camera).Optional("aspect", &KeepViewWidth::aspect);
  }

  Handle<Camera> camera;
  float aspect = 9.f / 16;

 private:
  void Start() override { halfHeight = std::tan(camera->fieldOfView / 2 * kDegToRad); }
  void OnLateFrame() override {
    camera->fieldOfView = 2 * kRadToDeg * std::atan(halfHeight * std::max(1.f, aspect / camera->Aspect()));
  }

  float halfHeight = 0;  // of the authored view, one unit away
};

}  // namespace Engine
