/*
 * Scatters two groups of clouds across the window and then slides them sideways, one group to each
 * side. Start puts the owner behind its siblings in order and launches Drift, which draws a place
 * and a speed for each cloud once and from then on only adds that speed to its position.
 */
#include "games/crowd/ui/window_z_shadow.h"

namespace Qavo::Crowd {
namespace {

constexpr float kStartSpread = 400;  // UI units either side of the middle
constexpr float kStep = 0.01f;       // seconds

}  // namespace

void WindowZShadow::Describe(Fields<WindowZShadow>& fields) {
  fields.Base<Window>()
      .Optional("minCloudSpeed", &WindowZShadow::minCloudSpeed)
      .Optional("maxCloudSpeed", &WindowZShadow::maxCloudSpeed)
      .Optional("cloudsToLeft", &WindowZShadow::cloudsToLeft)
      .Optional("cloudsToRight", &WindowZShadow::cloudsToRight);
}

void WindowZShadow::Start() {
  Window::Start();
  Owner()->SetAsLastSibling();
  StartRoutine(Drift());
}

Routine WindowZShadow::Drift() {
  // The content may give the bounds in either order; the draw below takes the smaller one first.
  if (minCloudSpeed > maxCloudSpeed) std::swap(minCloudSpeed, maxCloudSpeed);
  std::vector<std::pair<Handle<SceneObject>, float>> spritesSpeed;
  for (const auto& [clouds, direction] : {std::pair(&cloudsToLeft, -1.f), std::pair(&cloudsToRight, 1.f)}) {
    for (const Handle<SceneObject>& cloud : *clouds) {
      const Vec3 place = cloud->LocalPosition();
      cloud->SetLocalPosition({Random::Range(-kStartSpread, kStartSpread), place.y, place.z});
      // The speed is a distance per step, signed by its group: 0.5 becomes -0.5 for cloudsToLeft.
      spritesSpeed.emplace_back(cloud, direction * Random::Range(minCloudSpeed, maxCloudSpeed));
    }
  }
  for (;;) {
    co_await Seconds(kStep);
    for (const auto& [cloud, speed] : spritesSpeed)
      cloud->SetLocalPosition(cloud->LocalPosition() + kRight * speed);
  }
}

}  // namespace Qavo::Crowd
