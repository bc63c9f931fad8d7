#include "games/modes/craft/ui/build_hint.h"

#include "engine/scene/scene.h"

namespace Qavo::Craft {

void BuildHint::OnFrame() {
  if (!stage) stage = Scene::FindComponent<FieldController>();
  const bool empty = !stage || stage->field.empty();
  if (hand->ActiveSelf() != empty) hand->SetActive(empty);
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
  if (!startPose) startPose = pose;
  return pose != *startPose;
}

}  // namespace Qavo::Craft
