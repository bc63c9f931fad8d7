/*
 * Each frame asks the camera what the mouse points at, then the field what a click there would
 * change, and shows, moves and colours the model to match. Without a target the model is hidden
 * and keeps its last place and colour.
 */
#include "games/modes/craft/cell_marker.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/widgets/pointer.h"

namespace Qavo::Craft {

void CellMarker::Describe(Fields<CellMarker>& fields) {
  fields.Required("model", &CellMarker::model)
      .Optional("buildColor", &CellMarker::buildColor)
      .Optional("takeColor", &CellMarker::takeColor);
}

void CellMarker::OnFrame() {
  const auto target = Aimed();
  if (model->Owner()->ActiveSelf() != target.has_value()) model->Owner()->SetActive(target.has_value());
  if (!target) return;
  Owner()->SetPosition(target->corner);
  model->color = target->cube ? takeColor : buildColor;
}

std::optional<FieldController::Target> CellMarker::Aimed() {
  if (!field) field = Scene::FindComponent<FieldController>();
  if (!rig) rig = Scene::FindComponent<FixedCamera>();
  if (!field || !rig || Application::IsMobile() || rig->Dragging()) return {};
  if (Input::KeyHeld(Input::kMouseRight) || Pointer::IsOverUI()) return {};
  // The camera drops hits outside its active area, and the field then drops those on other stages.
  const auto hit = rig->Aim(Input::MousePosition());
  return hit ? field->Aim(hit->point, hit->collider->Owner()) : std::nullopt;
}

}  // namespace Qavo::Craft
