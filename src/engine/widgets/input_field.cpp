#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/widgets/text.h"

namespace Engine {
namespace {

constexpr char32_t kMask = U'•';

std::u32string Printable(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  std::erase_if(characters, [](char32_t code) { return code < ' ' || code == 0x7F; });
  return characters;
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
  fields.Base<Control>()
      .Optional("text", &InputField::text)
      .Optional("characterLimit", &InputField::characterLimit)
      .Optional("masked", &InputField::masked)
      .Required("label", &InputField::label)
      .Optional("placeholder", &InputField::placeholder)
      .Optional("caret", &InputField::caret)
      .Optional("onValueChanged", &InputField::onValueChanged)
      .Optional("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnCreated() {
  Control::OnCreated();
  label->rich = label->wrap = label->shrink = false;
  SetValueWithoutNotify(text);
  ShowCaret();
}

void InputField::SetValueWithoutNotify(std::string_view newText) {
  std::u32string characters = Printable(newText);
  if (characterLimit > 0) characters = characters.substr(0, characterLimit);
  text = Utf8::Encode(characters);
  length = characters.size();
  caretIndex = std::min(caretIndex, length);
  Show();
}

void InputField::SetValue(std::string_view newText) {
  const std::string before = text;
  SetValueWithoutNotify(newText);
  if (text != before) onValueChanged(std::string(text));
}

void InputField::Show() {
  shownMasked = masked;
  label->text = masked ? Utf8::Encode(std::u32string(length, kMask)) : text;
  if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::OnFocusChanged(bool focused) {
  Input::SetTyping(focused);
  caretIndex = length;
  blinkTime = 0;
  ShowCaret();
  if (!focused) onEndEdit(std::string(text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  const bool wasEditing = HasFocus();
  Control::OnPointerDown(event);
  if (!wasEditing) {
    // Starting to type answers like any other control: with a click.
    if (HasFocus()) AcceptClick();
    return;
  }
  const TextLayout& layout = label->Arranged();
  const float x = label->GetRect().ToLocal(event.position).x;
  caretIndex = 0;
  while (caretIndex < length && x > (layout.EdgeBefore(caretIndex) + layout.EdgeBefore(caretIndex + 1)) / 2)
    ++caretIndex;
  blinkTime = 0;
}

void InputField::OnFrame() {
  Control::OnFrame();
  if (masked != shownMasked) Show();
  if (!HasFocus()) return;
  if (!IsInteractable()) return ClearFocus();
  blinkTime += Time::UnscaledDelta();
  Edit();
  ShowCaret();
}

// Goes through the events in order: one slow frame may hold both letters and the keys that delete them.
void InputField::Edit() {
  for (const InputEvent& event : Input::Events()) {
    if (!HasFocus()) return;
    if (event.kind == InputEvent::Kind::Text) Insert(event.text);
    if (event.kind == InputEvent::Kind::KeyDown) PressKey(event.text);
  }
}

void InputField::PressKey(std::string_view key) {
  blinkTime = 0;
  if (key == "Backspace" && caretIndex > 0) Erase(--caretIndex);
  if (key == "Delete" && caretIndex < length) Erase(caretIndex);
  if (key == "Left" && caretIndex > 0) --caretIndex;
  if (key == "Right" && caretIndex < length) ++caretIndex;
  if (key == "Home") caretIndex = 0;
  if (key == "End") caretIndex = length;
  if (key == "Return" || key == "Keypad Enter" || key == "Escape") ClearFocus();
}

void InputField::Insert(std::string_view typed) {
  std::u32string added = Printable(typed);
  if (characterLimit > 0) added = added.substr(0, std::max(characterLimit - static_cast<int>(length), 0));
  const std::string edited = Utf8::Encode(Utf8::Decode(text).insert(caretIndex, added));
  caretIndex += added.size();
  blinkTime = 0;
  SetValue(edited);
}

void InputField::Erase(size_t index) { SetValue(Utf8::Encode(Utf8::Decode(text).erase(index, 1))); }

void InputField::ShowCaret() {
  Rect& line = label->GetRect();
  const float x = HasFocus() ? label->Arranged().EdgeBefore(caretIndex) - line.LocalArea().x : 0;
  const float room = line.ParentRect() ? line.ParentRect()->Width() - (caret ? caret->Width() : 0) : x;
  line.SetAnchoredPosition({std::min(room - x, 0.f) * HasFocus(), line.AnchoredPosition().y});
  if (!caret) return;
  caret->SetAnchoredPosition({x, caret->AnchoredPosition().y});
  caret->Owner()->SetActive(HasFocus());
  caret->Owner()->SetLocalScale(std::fmod(blinkTime, 1.f) < 0.6f ? 1.f : 0.f);
}

}  // namespace Engine
