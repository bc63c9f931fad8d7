#pragma once

#include "engine/content/bound_event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace Engine {

// Something the player works. Its whole rectangle catches the pointer. It dips while pressed, and while not
// interactable it turns grey and shakes off a press. None of that touches the object's transform.
class Control : public Widget, public IPressHandler, public IHoverHandler {
 public:
  static void Describe(Fields<Control>& fields);

  // Fires when a button, toggle or drop-down is clicked, before that control's own event, and when a text
  // field starts editing.
  static Signal<Control*>& AnyClicked();
  // Fires when a tap on a greyed-out control, which shakes it off, ends without a drag.
  static Signal<Control*>& AnyRefused();

  // Also false under a CanvasGroup that is not interactable.
  bool IsInteractable() const;

  // One control at a time has the focus; a press gives it. It says nothing about being on or off.
  static Control* Focused();
  static void ClearFocus();
  void Focus();
  bool HasFocus() const { return Focused() == this; }

  void Influence(WidgetState& state) const override;
  bool CatchesPointer() const override { return true; }

  bool interactable = true;
  bool greyWhenDisabled = true;
  float pressScale = 0.92f;  // 1 for no motion
  bool silent = false;       // leaves AnyClicked and AnyRefused out

 protected:
  void OnFrame() override;
  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { hovered = true; }
  void OnPointerExit(const PointerEvent&) override { hovered = false; }
  virtual void OnFocusChanged(bool /*focused*/) {}

  // Announces a click, or a refusal; false when the control cannot take one.
  bool AcceptClick();

 private:
  static void MoveFocus(Control* to);

  bool pressed = false;
  bool hovered = false;
  float dip = 0;  // 1 is fully pressed; it springs past 0 on release
  float dipSpeed = 0;
  float shakeLeft = 0;  // seconds
};

}  // namespace Engine
