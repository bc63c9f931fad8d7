/*
 * Finds what the player points at by casting a ray each frame, and reports it as messages.
 * RaycastHighlighter aims through the middle of the screen and remembers the current unit, so it
 * acts only on a change. InteractiveItemDetector aims through the pointer and repeats its message
 * on every frame that hits an item.
 */
#include "battle/combat/highlighters.h"

#include "battle/match/match_services.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "ui/hub.h"

namespace Qavo {

void RaycastHighlighter::Describe(Fields<RaycastHighlighter>& fields) {
  fields.Required("camera", &RaycastHighlighter::camera)
      .Optional("mask", &RaycastHighlighter::mask)
      .Optional("fovCamera", &RaycastHighlighter::fovCamera);
}

void RaycastHighlighter::Start() { Hub::ListenTo(this); }

void RaycastHighlighter::OnFrame() {
  if (fovCamera) {
    camera->fieldOfView = fovCamera->fieldOfView;
    camera->keepWidthFrom = fovCamera->keepWidthFrom;
  }
  // Taken afresh, because the window can be resized.
  const Vec2 screenPoint(static_cast<int>(Screen::Width()) / 2, static_cast<int>(Screen::Height()) / 2);
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), 500, mask);
  if (hit) point = hit->point;
  // A miss, or a root object that is not highlightable, gives null and so clears the highlight.
  // The point keeps its value from the last hit.
  Set(hit ? hit->collider->Owner()->Root()->GetComponent<IHighlightable>() : nullptr);
}

void RaycastHighlighter::Set(IHighlightable* candidate) {
  if (candidate == hoByHover) return;
  if (hoByHover) {
    hoByHover->Off();
    // Moving straight from one unit to another sends an empty Highlighted first, then one with the
    // new unit.
    Event(Message::Highlighted);
  }
  hoByHover = candidate;
  if (!candidate) return;
  const auto* teams = Instance<ITeamManager>();
  candidate->On(teams ? teams->GetColor(candidate->Team()) : Color());
  Event(Message::Highlighted, {candidate});
}

void InteractiveItemDetector::Start() {
  Hub::Connect(this);
  // It starts switched off; Reaction turns the object on and off.
  Owner()->SetActive(false);
}

void InteractiveItemDetector::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ViewInteractiveUse) Owner()->SetActive(parameters.Get<bool>());
}

void InteractiveItemDetector::OnFrame() {
  const Camera* camera = Camera::Main();
  const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
  if (hit && hit->collider->GetComponent<IInteractiveItemController>())
    Event(Message::ShowDropedItem, {hit->collider->Owner()});
}

}  // namespace Qavo
