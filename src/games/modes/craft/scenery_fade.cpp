/*
 * Each frame tests the scenery pieces against five lines of sight from the camera, to the rig and
 * to the plot's corners at the rig's height, and moves each piece's alpha a step towards faded or
 * full.
 */
#include "games/modes/craft/scenery_fade.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/scene.h"

namespace Qavo::Craft {

void SceneryFade::Describe(Fields<SceneryFade>& fields) {
  fields.Optional("alpha", &SceneryFade::alpha)
      .Optional("speed", &SceneryFade::speed)
      .Optional("plot", &SceneryFade::plot);
}

bool SceneryFade::InTheWay(const MeshRenderer& piece, Vec3 camera, Vec3 point) {
  const BoundingSphere bounds = piece.WorldBounds();
  const Vec3 line = point - camera;
  const float length = glm::dot(line, line);
  // `length` is squared, so this is the share of the way to the point, clamped to stay between the
  // ends. With the camera at 0, the point at x = 10 and a centre at (4, 1, 0), it is 0.4; the
  // distance is 1, so a radius of 2 is in the way.
  const float along =
      length > 0 ? std::clamp(glm::dot(bounds.center - camera, line) / length, 0.0f, 1.0f) : 0;
  return glm::distance(camera + line * along, bounds.center) < bounds.radius ||
         glm::distance(camera, bounds.center) < bounds.radius + kNear;
}

void SceneryFade::OnFrame() {
  if (!rig) rig = Scene::FindComponent<FixedCamera>();
  if (!rig || !rig->camera) return;
  const Vec3 camera = rig->camera->Owner()->Position();
  const Vec3 centre = rig->Owner()->Position();
  const Vec3 sights[] = {centre,
                         {plot, centre.y, plot},
                         {plot, centre.y, -plot},
                         {-plot, centre.y, plot},
                         {-plot, centre.y, -plot}};
  const float step = Time::Delta() * speed;
  for (int index = 0; index < Owner()->ChildCount(); ++index) {
    auto* piece = Owner()->Child(index)->GetComponent<MeshRenderer>();
    if (!piece) continue;
    const bool inTheWay =
        std::ranges::any_of(sights, [&](Vec3 sight) { return InTheWay(*piece, camera, sight); });
    const float to = inTheWay ? alpha : 1;
    float& shown = piece->color.a;
    // Stops at the goal without overshooting: at speed 4, going from 1 to 0.3 takes about 0.175
    // seconds.
    shown = to < shown ? std::max(to, shown - step) : std::min(to, shown + step);
  }
}

}  // namespace Qavo::Craft
