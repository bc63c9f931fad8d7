#pragma once

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace Engine {

// Widens its camera's view on a screen narrower than `aspect`, so that nothing is lost at the sides. The
// camera's own `keepWidthFrom` does the work; this sets it for scenes that name the aspect here.
class KeepViewWidth : public Component {
 public:
  static void Describe(Fields<KeepViewWidth>& fields) {
    fields.Required("camera", &KeepViewWidth::camera).Optional("aspect", &KeepViewWidth::aspect);
  }

  Handle<Camera> camera;
  float aspect = 9.f / 16;

 private:
  void Start() override { camera->keepWidthFrom = aspect; }
};

}  // namespace Engine
