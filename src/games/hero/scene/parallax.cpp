/*
 * Moves the background with the camera and places objects at fixed points of the view. A Cloud
 * works out its share of the camera's speed once, from its kind and size, and applies it at each
 * physics step. StartingCloudsRandomiser scatters and resizes the objects listed for the start of
 * the scene, while ViewAnchor recomputes its place and scale at each late frame.
 */
#include "games/hero/scene/parallax.h"

#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "games/hero/scene/camera_controller.h"
#include "games/hero/scene/game_data.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

void Cloud::Describe(Fields<Cloud>& fields) {
  fields.Base<IslandSpriteRandomiser>().Optional("type", &Cloud::type);
}

void Cloud::Start() {
  IslandSpriteRandomiser::Start();
  const Stage stage = Stage::Here();
  camera = stage.camera;
  const ParalaxObjectsData& data = stage.data->paralax;
  // The order must match the values of ParalaxObjectType, which index this array.
  const std::array speedAmplifiers = {data.cloudSpeedCoefficent, data.islandSpeedCoefficent,
                                      data.rockSpeedCoefficent, data.mountainSpeedCoefficent,
                                      data.mountainBigSpeedCoefficent};
  const float size = Owner()->LocalScale().y;
  // A coefficient of 0.6 at size 2 gives 0.3; size 0 would divide by zero, so such an object
  // stands still. The scale is read here once, and a later change to it leaves the speed as it is.
  speedCoefficent = size == 0 ? 0 : speedAmplifiers[static_cast<size_t>(type)] / size;
}

void Cloud::OnPhysicsStep() {
  // Mountains take the camera's full vertical speed and so stay at one height in the view; the
  // other kinds have no vertical speed.
  const bool keepsHeight = type == ParalaxObjectType::Mountain || type == ParalaxObjectType::MountainBig;
  GetComponent<Rigidbody2D>()->velocity = {camera->cameraSpeed * speedCoefficent,
                                           keepsHeight ? camera->verticalSpeed : 0};
}

void StartingCloudsRandomiser::Describe(Fields<StartingCloudsRandomiser>& fields) {
  fields.Required("clouds", &StartingCloudsRandomiser::clouds)
      .Required("gameData", &StartingCloudsRandomiser::gameData);
}

void StartingCloudsRandomiser::Start() {
  const ParalaxObjectsData& data = gameData->paralax;
  for (const Cloud* cloud : clouds) {
    const bool isCloud = cloud->type == ParalaxObjectType::Cloud;
    // Rocks and mountains keep the place and size that the scene gave them.
    if (!isCloud && cloud->type != ParalaxObjectType::Island) continue;
    SceneObject* object = cloud->Owner();
    object->SetPosition(object->Position() +
                        Vec3{Random::Range(-15.f, 45.f), Random::Range(-3.f, 10.f), isCloud ? 25 : 15});
    const float size = isCloud ? Random::Range(data.minCloudSizeAmplifier, data.maxCloudSizeAmplifier)
                               : Random::Range(data.minIslandSizeAmplifier, data.maxIslandSizeAmplifier);
    object->SetLocalScale(object->LocalScale() * size);
  }
}

void ViewAnchor::Describe(Fields<ViewAnchor>& fields) {
  fields.Optional("viewport", &ViewAnchor::viewport)
      .Optional("drift", &ViewAnchor::drift)
      .Optional("wind", &ViewAnchor::wind)
      .Optional("period", &ViewAnchor::period);
}

void ViewAnchor::OnLateFrame() {
  const auto* camera = GetComponentInParents<Camera>();
  const float scale = camera->orthographicSize / CameraController::kReferenceSize;
  // The view is twice orthographicSize high. With a size of 5, an aspect of 2 and a viewport of
  // (1, 0.5) the place is (10, 0), the middle of the right edge.
  Vec2 place = (viewport - 0.5f) * Vec2(camera->Aspect(), 1) * (2 * camera->orthographicSize);
  const double way = camera->Owner()->Position().x * drift + Time::Now() * wind;
  // remainder lies between minus and plus half a period: with a period of 10, a way of 12 gives 2
  // and a way of 7 gives -3. The period must not be 0, which would give NaN.
  place.x -= scale * static_cast<float>(std::remainder(way, period));
  Owner()->SetLocalPosition({place, Owner()->LocalPosition().z});
  Owner()->SetLocalScale(scale);
}

}  // namespace Qavo::Hero
