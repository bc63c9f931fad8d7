#pragma once

#include <string>

#include "engine/widgets/control.h"

namespace Engine {

class Text;

// One line of typed text. Editing lasts while it has the focus, which Return, Escape or a press elsewhere
// ends. Taking the focus selects the whole text, as Ctrl+A does; typing, Backspace or Delete then replace it,
// so a name offered in the field gives way to the first letter typed.
class InputField : public Control {
 public:
  static void Describe(Fields<InputField>& fields);
  InputField() { pressScale = 1; }

  const std::string& Value() const { return text; }
  // Drops control characters and cuts to the limit; `onValueChanged` fires on a real change.
  void SetValue(std::string_view newText);
  void SetValueWithoutNotify(std::string_view newText);

  int characterLimit = 0;  // 0 for none
  bool masked = false;
  BoundEvent<std::string> onValueChanged;
  BoundEvent<std::string> onEndEdit;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnFocusChanged(bool focused) override;
  void Edit();
  void PressKey(std::string_view key);
  void Insert(std::string_view typed);
  void Erase(size_t index);
  bool HasSelection() const { return anchorIndex != caretIndex; }
  void Collapse(size_t index) { caretIndex = anchorIndex = index; }
  // Removes the selected characters and leaves the caret where they were; false when none were selected.
  bool EraseSelection();
  void Show();
  void ShowCaret();

  std::string text;
  Handle<Text> label;  // slides within its parent to keep the caret in view
  Handle<SceneObject> placeholder;
  Handle<Rect> caret;      // a child of the label, anchored to its left
  Handle<Rect> selection;  // likewise; spans the selected characters
  size_t length = 0;       // characters
  size_t caretIndex = 0;
  size_t anchorIndex = 0;  // the other end of the selection: the caret's own index when nothing is selected
  bool controlHeld = false;
  float blinkTime = 0;
  bool shownMasked = false;
};

}  // namespace Engine
