#pragma once

#include <string>

#include "engine/widgets/control.h"

namespace Engine {

class Text;

// One line of typed text. Editing lasts while it has the focus, which Return, Escape or a press elsewhere
// ends.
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
  void Show();
  void ShowCaret();

  std::string text;
  Handle<Text> label;  // slides within its parent to keep the caret in view
  Handle<SceneObject> placeholder;
  Handle<Rect> caret;  // a child of the label, anchored to its left
  size_t length = 0;   // characters
  size_t caretIndex = 0;
  float blinkTime = 0;
  bool shownMasked = false;
};

}  // namespace Engine
