/*
 * Turns lock requests and page changes into a cursor state, and silences the input service while
 * the cursor is free. Reaction decides and Mute swaps the service's button and axis lists for
 * short ones, keeping the full ones here until the cursor locks again.
 */
#include "battle/cameras/cursor_lock_listener.h"

#include "core/interfaces/cursor_controller.h"
#include "engine/input/input.h"
#include "ui/game_state_handler.h"
#include "ui/hub.h"
#include "ui/input/input_controller.h"

namespace Qavo {

void CursorLockListener::Start() { Hub::Subscribe(this); }

void CursorLockListener::Reaction(Message message, const Parameters& parameters) {
  const bool toHangar = message == Message::SetPage && parameters.Get<Page>() == Page::Base;
  if (message != Message::LockCursor && !toHangar) return;
  const auto* state = Instance<IGameStateHandler>();
  const bool lock = !toHangar && parameters.Get<bool>() && state && state->CurrentPage() == Page::Battle;
  if (auto* cursor = Instance<ICursorController>()) cursor->EnableCursor(!lock);
  Mute(!lock);
}

void CursorLockListener::Mute(bool mute) {
  auto* input = Instance<InputController>();
  // A repeated request must stop here: a second mute would save the short lists over the full
  // ones, and nothing could bring those back.
  if (!input || std::exchange(muted, mute) == mute) return;
  if (!mute) {
    input->AddButtons(mutedButtons);
    return input->AddAxises(mutedAxes);
  }
  mutedButtons = std::exchange(input->buttonsEnums, {ButtonKey::Cancel, ButtonKey::Tab});
  mutedAxes = std::exchange(input->axisesEnums, {});
  // Whatever was held would stay held.
  AxisValues rest;
  for (const Axis axis : mutedAxes) {
    // Zeros go out one axis at a time and then together, since listeners differ: ThirdPersonCamera
    // reads a single Axis, FirstPersonCamera reads AxisValues.
    input->Event(Message::Axis, {axis, 0.f});
    rest[static_cast<int>(axis)] = 0;
  }
  input->Event(Message::Axis, {rest});
  for (const ButtonKey key : {ButtonKey::Fire1, ButtonKey::Fire2, ButtonKey::Sprint})
    if (Input::ButtonHeld(NameOf(key))) input->Event(Message::Button, {key, ButtonMode::Up});
}

}  // namespace Qavo
