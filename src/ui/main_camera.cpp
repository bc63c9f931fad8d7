/*
 * Projects a world point into the view, or gives (0, 0) without a camera.
 */
#include "ui/main_camera.h"

#include "engine/render/camera.h"

namespace Qavo {

Vec2 From3DToUI(Vec3 world, IMainCamera& mainCamera) {
  const Camera* camera = mainCamera.GetCamera();
  return camera ? Vec2(camera->WorldToViewportPoint(world)) : Vec2(0);
}

}  // namespace Qavo
