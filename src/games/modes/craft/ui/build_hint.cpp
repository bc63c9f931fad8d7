#include "games/modes/craft/ui/build_hint.h"

#include "engine/scene/scene.h"

namespace Qavo::Craft {

void BuildHint::OnFrame() {
  if (!stage) stage = Scene::FindComponent<FieldController>();
  const bool empty = !stage || stage->field.empty();
  if (hand->ActiveSelf() != empty) hand->SetActive(empty);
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
