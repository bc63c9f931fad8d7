/*
 * Turns keys and touch into match messages and ties the game's pause to the current page. The
 * stack's size is read once at the start and then kept current by messages, so that each frame
 * knows which number keys to test. A drag only stores the stick's tilt, which the frame step then
 * sends again and again as movement axes until the finger lifts.
 */
#include "games/shooter/ui/match/match_controls.h"

#include "battle/combat/interactives.h"
#include "battle/control/game_manager.h"
#include "battle/control/net_player.h"
#include "battle/entities/shooter_services.h"
#include "battle/match/game_rules.h"
#include "core/formats/text_format.h"
#include "engine/input/input.h"
#include "ui/game_state_handler.h"
#include "ui/input/input_controller.h"

namespace Qavo::Shooter {

namespace {

void UseInteractive() {
  const auto* container = Instance<IInteractiveContainer>();
  const auto* manager = Instance<IGameManager>();
  const SceneObject* unit = manager ? manager->CurrentTransform() : nullptr;
  const auto* player = unit ? unit->GetComponent<INetPlayer>() : nullptr;
  if (player && container && container->Current()) container->Current()->Use(player->PlayerID());
}

}  // namespace

void MatchKeys::Start() {
  HubPanel::Start();
  Registry::AddSubscriber(StaticType::Input, this);
  if (auto* stack = Instance<IStackController>()) stackSize = stack->NormaliseStack().size();
}

void MatchKeys::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::StackWeaponTaken) stackSize = parameters.Get<StackItems>().size();
  if (message == Message::Button && parameters.Get<ButtonKey>() == ButtonKey::Use &&
      parameters.Get<ButtonMode>() == ButtonMode::Down)
    UseInteractive();
}

void MatchKeys::OnFrame() {
  if (Input::IsTyping() || !Input::AnyKeyDown()) return;
  // Keys count from 1 and the message from 0: with three weapons, "3" sends 2 and "4" is not
  // tested.
  for (int index = 0; index < static_cast<int>(stackSize); ++index)
    if (Input::KeyDown(std::to_string(index + 1))) Hub::Send(Message::SetWeapon, {index});
  if (stackSize > 1 && Input::KeyDown("Q")) Hub::Send(Message::WeaponDropped);
}

void MatchPause::OnFrame() {
  // The hub misses the pages that Escape leads to.
  const auto* state = Instance<IGameStateHandler>();
  Pause(state && std::ranges::find(pages, state->CurrentPage()) != pages.end());
}

void MatchPause::Pause(bool on) {
  if (on)
    pause.Hold();
  else
    pause.Release();
}

void TouchStick::OnDrag(const PointerEvent& event) {
  const Vec2 offset =
      (rectTransform->ToLocal(event.position) - rectTransform->ToLocal(rectTransform->WorldCenter())) /
      (Width() / 2);
  // Within the circle the offset stays as it is; beyond it, it is cut to length 1 and keeps its
  // direction. On a stick 200 wide, a touch (150, 200) from the centre gives (1.5, 2) of length
  // 2.5, hence (0.6, 0.8).
  Tilt(offset / std::max(1.f, glm::length(offset)));
}

void TouchStick::Tilt(Vec2 direction) {
  tilt = direction;
  // At full tilt the knob's edge meets the stick's: widths 200 and 80 move it by 60, and 60 + 40 =
  // 100.
  knob->SetAnchoredPosition(tilt * (Width() - knob->Width()) / 2.f);
}

void TouchStick::OnFrame() {
  // A stick at rest sends nothing, which leaves the axes to the keys.
  if (tilt == Vec2(0)) return;
  Registry::Event(StaticType::Input, Message::Axis, {Axis::Horizontal, tilt.x});
  Registry::Event(StaticType::Input, Message::Axis, {Axis::Vertical, tilt.y});
  Registry::Event(
      StaticType::Input, Message::Axis,
      {AxisValues{{static_cast<int>(Axis::Horizontal), tilt.x}, {static_cast<int>(Axis::Vertical), tilt.y}}});
}

}  // namespace Qavo::Shooter
