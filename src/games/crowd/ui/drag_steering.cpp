/*
 * Turns the drag of one finger into axis messages on the input bus, sent anew each frame while the
 * finger is held past the dead zone. A press only records the finger and its origin; OnFrame then
 * places the stick, and release or disabling hides it.
 */
#include "games/crowd/ui/drag_steering.h"

#include "engine/input/input.h"
#include "ui/input/input_controller.h"

namespace Qavo::Crowd {

void DragSteering::Describe(Fields<DragSteering>& fields) {
  fields.Base<UIBase>()
      .Required("stick", &DragSteering::stick)
      .Required("knob", &DragSteering::knob)
      .Optional("hint", &DragSteering::hint)
      .Optional("reach", &DragSteering::reach)
      .Optional("deadZone", &DragSteering::deadZone);
}

void DragSteering::Start() { Registry::AddSubscriber(StaticType::Input, this); }

void DragSteering::Reaction(Message message, const Parameters& parameters) {
  const Value* axes = message == Message::Axis && hint ? parameters.Find<AxisValues>() : nullptr;
  if (axes &&
      std::ranges::any_of(*axes->Peek<AxisValues>(), [](const auto& axis) { return axis.second != 0; }))
    hint->SetActive(false);
}

void DragSteering::OnPointerDown(const PointerEvent& event) {
  finger = event.id;
  origin = event.position;
}

void DragSteering::OnPointerUp(const PointerEvent& event) {
  if (finger == event.id) LetGo();
}

void DragSteering::LetGo() {
  finger.reset();
  SetVisible(stick, false);
}

void DragSteering::OnFrame() {
  const auto touches = Input::Touches();
  // With no finger held, nothing matches and the frame ends here.
  const auto touch = std::ranges::find(touches, finger, &Touch::id);
  if (touch == touches.end()) return;

  const float scale = ui->K();
  const Vec2 pull = ClampLength(Vec3((touch->position - origin) / scale, 0), reach);
  // Keeps the origin within reach of the finger. At a scale of 2, a drag of 300 pixels is 150
  // units, cut to 110, so the origin moves up to 220 pixels behind the finger.
  origin = touch->position - pull * scale;
  stick->SetActive(true);
  stick->SetPosition(Vec3(origin, 0));
  knob->SetLocalPosition(Vec3(pull, 0));
  if (glm::length(pull) < deadZone) return;

  // Only the direction counts: pulls of 20 and of 110 units steer equally hard.
  const Vec2 push = Normalized(pull);
  const AxisValues axes{{static_cast<int>(Axis::Horizontal), push.x},
                        {static_cast<int>(Axis::Vertical), push.y}};
  Registry::Event(StaticType::Input, Message::Axis, {axes});
}

}  // namespace Qavo::Crowd
