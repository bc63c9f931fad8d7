/*
 * Turns pointer events into pressed and hovered flags, one focus shared by all controls, and a
 * springy press motion. The events set flags and a shake timer, OnFrame advances the spring from
 * them, and Influence hands the result to the widget state. Derived controls call AcceptClick
 * before acting on a click, and their own OnFrame and OnDisabled must call these, or the motion
 * stops and the focus stays behind.
 */
#include "engine/widgets/control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"

namespace Engine {
namespace {

// Damping of about 66, twice the root of 1100, would settle without overshoot; 26 lets the spring
// swing past its goal.
constexpr float kStiffness = 1100;
constexpr float kDamping = 26;
constexpr float kLongestStep = 1.f / 50;  // the spring is stable up to here
constexpr float kHoverDip = -0.3f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeWidth = 10;

Handle<Control> focused;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
  fields.Optional("interactable", &Control::interactable)
      .Optional("greyWhenDisabled", &Control::greyWhenDisabled)
      .Optional("pressScale", &Control::pressScale)
      .Optional("silent", &Control::silent);
}

Signal<Control*>& Control::AnyClicked() {
  static Signal<Control*> signal;
  return signal;
}

Signal<Control*>& Control::AnyRefused() {
  static Signal<Control*> signal;
  return signal;
}

bool Control::IsInteractable() const {
  for (const SceneObject* object = Owner(); object; object = object->Parent()) {
    const CanvasGroup* group = object->GetComponent<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return interactable;
}

Control* Control::Focused() { return focused; }
void Control::ClearFocus() { MoveFocus(nullptr); }
void Control::Focus() { MoveFocus(this); }

void Control::MoveFocus(Control* to) {
  if (to == Focused()) return;
  // The new focus is stored before the callbacks run. If the first one moves it again, the next
  // test keeps `to` from hearing of a focus it has lost.
  if (Control* from = std::exchange(focused, to)) from->OnFocusChanged(false);
  if (to && to == Focused()) to->OnFocusChanged(true);
}

bool Control::AcceptClick() {
  if (!ActiveAndEnabled()) return false;
  if (!IsInteractable()) {
    if (!interactable && greyWhenDisabled && pressScale != 1 && !silent) AnyRefused()(this);
    return false;
  }
  if (!silent) AnyClicked()(this);
  return true;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) {
    shakeLeft = interactable || !greyWhenDisabled ? 0 : kShakeSeconds;
    return;
  }
  pressed = hovered = true;
  dip = std::max(dip, 0.6f);  // the shortest tap shows too
  Focus();
}

void Control::OnPointerUp(const PointerEvent&) { pressed = false; }

void Control::OnDisabled() {
  pressed = hovered = false;
  dip = dipSpeed = shakeLeft = 0;
  if (HasFocus()) ClearFocus();
}

void Control::OnFrame() {
  // Hovering aims below 0, which enlarges: with a pressScale of 0.92 the scale is 1 + 0.3 * 0.08 =
  // 1.024.
  const float goal = !hovered || !interactable ? 0 : pressed ? 1 : kHoverDip;
  const float seconds = std::min(Time::UnscaledDelta(), kLongestStep);
  shakeLeft = std::max(shakeLeft - seconds, 0.f);
  dipSpeed += ((goal - dip) * kStiffness - dipSpeed * kDamping) * seconds;
  dip += dipSpeed * seconds;
  // Influence compares `dip` with exactly 0, so the spring must land on its goal.
  if (std::abs(goal - dip) < 0.002f && std::abs(dipSpeed) < 0.05f) {
    dip = goal;
    dipSpeed = 0;
  }
}

void Control::Influence(WidgetState& state) const {
  state.grey |= greyWhenDisabled && !interactable;
  if (pressScale == 1 || (dip == 0 && shakeLeft == 0)) return;
  // The swing fades with the time left: at most 5 units with 0.15 seconds to go.
  const float shake = std::sin(shakeLeft * 55) * shakeLeft / kShakeSeconds * kShakeWidth;
  state.Move(GetRect().WorldCenter(), glm::mix(1.f, pressScale, dip), 0, Owner()->WorldMatrix()[0] * shake);
}

}  // namespace Engine
