#pragma once

#include "core/registry/registry.h"
#include "engine/base/math.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Qavo {

class ICameraEffecter;

// The camera that the player looks through.
class IMainCamera : public virtual IStatic {
 public:
  static constexpr StaticType kKey = StaticType::MainCamera;

  virtual ICameraEffecter* Effecter() { return nullptr; }
  virtual Camera* GetCamera() = 0;
  virtual SceneObject* Transform() = 0;
  // The world point at which the view aims.
  virtual Vec3 PointFromCamera() = 0;
  virtual void SetTarget(SceneObject* target) = 0;
};

// Where the camera sees a world point: x and y run from 0 to 1 across the view.
Vec2 From3DToUI(Vec3 world, IMainCamera& mainCamera);

}  // namespace Qavo
