#pragma once

#include <vector>

#include "engine/widgets/control.h"

namespace Engine {

class Toggle;

// At most one of its toggles is on. Toggles directly below it join by themselves.
class ToggleGroup : public Component {
 public:
  static void Describe(Fields<ToggleGroup>& fields);

  bool allowSwitchOff = false;  // whether a tap on the one that is on turns it off

 private:
  friend class Toggle;
  void SwitchOffAllBut(const Toggle* kept);

  std::vector<Handle<Toggle>> toggles;
};

class Toggle : public Control, public IClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return isOn; }
  // On a real change, the rest of its group is switched off first and then `onValueChanged` fires.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  ToggleGroup* Group() const { return group; }
  void SetGroup(ToggleGroup* newGroup);

  BoundEvent<bool> onValueChanged;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnParentChanged() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;
  bool Change(bool on);
  void Show();
  void SlideKnob(float step);

  bool isOn = false;
  Handle<ToggleGroup> group;
  Handle<SceneObject> whenOn, whenOff;  // active in that state only
  Handle<Rect> knob;                    // slides from its parent's left edge to the right one
};

}  // namespace Engine
