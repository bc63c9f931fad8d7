/*
 * Polls the field and the camera on each frame and shows or hides the building hints to match. The
 * field and the rig are looked up until found, then kept in handles. PlotInView chooses between
 * the hand and the way back, while built, looked and climbed only ever turn true, so what they
 * retire stays away.
 */
#include "games/modes/craft/ui/build_hint.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace Qavo::Craft {

void BuildHint::OnFrame() {
  if (!stage) stage = Scene::FindComponent<FieldController>();
  const bool empty = !stage || stage->field.empty();
  const bool away = !PlotInView();
  if (hand->ActiveSelf() != (empty && !away)) hand->SetActive(empty && !away);
  if (lost && lost->ActiveSelf() != away) lost->SetActive(away);
  if (climb) {
    climbed = climbed || (stage && stage->stage != 0);
    const bool show = !climbed && stage && std::ssize(stage->field) >= climbAfter;
    if (climb->ActiveSelf() != show) climb->SetActive(show);
  }
  if (!hints || !hints->ActiveSelf()) return;
  built = built || !empty;
  looked = looked || CameraMoved();
  if (built && looked) hints->SetActive(false);
}

bool BuildHint::CameraMoved() {
  if (!rig) rig = Scene::FindComponent<FixedCamera>();
  if (!rig) return false;
  const Vec3 at = rig->Owner()->Position();
  const std::array pose{rig->Owner()->LocalEuler().y,
                        rig->swipeConstraints.current,
                        rig->zoomConstraints.current,
                        at.x,
                        at.z,
                        0.f};
  // The first call that finds a rig sets the pose to compare with, and so returns false. The
  // comparison is exact: the slightest change counts as a move.
  if (!startPose) startPose = pose;
  return pose != *startPose;
}

bool BuildHint::PlotInView() {
  if (!rig) rig = Scene::FindComponent<FixedCamera>();
  // Counts as in view until both are found, so the way back is not shown too early.
  if (!stage || !rig || !rig->camera) return true;
  const Vec3 middle = stage->Owner()->Position();
  // A few points across the middle of the screen, where taps build: where does each look on the floor?
  for (const float x : {0.25f, 0.5f, 0.75f})
    for (const float y : {0.25f, 0.5f, 0.75f}) {
      const Ray ray = rig->camera->ScreenPointToRay({x * Screen::Width(), y * Screen::Height()});
      if (ray.direction.y >= 0) continue;
      // From 10 above the floor with direction.y at -0.5, this is -10 / -0.5 = 20 units along the
      // ray. Level and upward rays were skipped, so the divisor is below zero.
      const Vec3 ground = ray.At((middle.y - ray.origin.y) / ray.direction.y);
      if (std::abs(ground.x - middle.x) <= plotSize / 2 && std::abs(ground.z - middle.z) <= plotSize / 2)
        return true;
    }
  return false;
}

}  // namespace Qavo::Craft
