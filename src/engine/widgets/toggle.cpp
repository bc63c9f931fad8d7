/*
 * Runs on/off switches and the groups that keep at most one of them on. Clicks and SetOn go
 * through Change, which stores the state, updates the shown objects and has the group switch off
 * the rest before listeners hear of it. The knob follows separately, a step in each frame.
 */
#include "engine/widgets/toggle.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kKnobSeconds = 0.1f;

}  // namespace

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
  fields.Optional("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
  // Over a copy, since a listener may change who belongs.
  for (Toggle* toggle : std::vector(toggles)) {
    // These notify their own listeners, even when the change began with SetOnWithoutNotify.
    if (toggle && toggle != kept) toggle->SetOn(false);
  }
}

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Base<Control>()
      .Optional("isOn", &Toggle::isOn)
      .Optional("group", &Toggle::group)
      .Optional("whenOn", &Toggle::whenOn)
      .Optional("whenOff", &Toggle::whenOff)
      .Optional("knob", &Toggle::knob)
      .Optional("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnCreated() {
  Control::OnCreated();
  SetGroup(group);
  OnParentChanged();
  Show();
}

void Toggle::OnParentChanged() {
  // Only fills an empty place: a toggle that already has a group keeps it when it moves to another
  // parent.
  if (!group && Owner()->Parent()) SetGroup(Owner()->Parent()->GetComponent<ToggleGroup>());
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  // Leaving first means that joining the same group again, as OnCreated does with a loaded one,
  // adds no duplicate. Handles to toggles that are gone are dropped along the way.
  if (group) std::erase_if(group->toggles, [&](const Toggle* toggle) { return !toggle || toggle == this; });
  group = newGroup;
  if (!group) return;
  group->toggles.emplace_back(this);
  if (isOn) group->SwitchOffAllBut(this);
}

bool Toggle::Change(bool on) {
  if (on == isOn) return false;
  // Set before the group is told, so that listeners of the other toggles already see this one on.
  isOn = on;
  Show();
  if (on && group) group->SwitchOffAllBut(this);
  return isOn == on;  // a listener of another toggle may have changed it back, and told of that
}

void Toggle::SetOn(bool on) {
  if (Change(on)) onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) { Change(on); }

void Toggle::OnPointerClick(const PointerEvent&) {
  // Binds clicks only: SetOn(false) from code can still leave the group with none on.
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (AcceptClick() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::SlideKnob(float step) {
  if (!knob) return;
  const Vec2 place(MoveTowards(knob->AnchorMin().x, isOn ? 1.f : 0.f, step), 0.5f);
  knob->SetAnchors(place, place);
}

// A step of 1 covers the whole way from 0 to 1, so the knob starts at its end instead of sliding
// there.
void Toggle::OnEnabled() { SlideKnob(1); }

void Toggle::OnFrame() {
  Control::OnFrame();
  // A frame of 0.02 s moves the knob by 0.2, so the full way takes five frames.
  SlideKnob(Time::UnscaledDelta() / kKnobSeconds);
}

}  // namespace Engine
