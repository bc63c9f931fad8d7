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
      .Optional("selection", &InputField::selection)
      .Optional("onValueChanged", &InputField::onValueChanged)
      .Optional("onEndEdit", &InputField::onEndEdit);
}

void InputField::OnCreated() {
  Control::OnCreated();
  label->rich = label->wrap = label->shrink = false;
  if (selection) selection->SetPivot({0, 0.5f});
  SetValueWithoutNotify(text);
  ShowCaret();
}

void InputField::SetValueWithoutNotify(std::string_view newText) {
  std::u32string characters = Printable(newText);
  if (characterLimit > 0) characters = characters.substr(0, characterLimit);
  text = Utf8::Encode(characters);
  length = characters.size();
  caretIndex = std::min(caretIndex, length);
  anchorIndex = std::min(anchorIndex, length);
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
  anchorIndex = focused ? 0 : length;
  controlHeld = Input::KeyHeld("Left Ctrl") || Input::KeyHeld("Right Ctrl");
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
  size_t index = 0;
  while (index < length && x > (layout.EdgeBefore(index) + layout.EdgeBefore(index + 1)) / 2) ++index;
  Collapse(index);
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
    if (event.kind == InputEvent::Kind::KeyUp && event.text.ends_with("Ctrl")) controlHeld = false;
    if (event.kind == InputEvent::Kind::FocusLost) controlHeld = false;
  }
}

void InputField::PressKey(std::string_view key) {
  blinkTime = 0;
  if (key.ends_with("Ctrl")) controlHeld = true;
  if (controlHeld && (key == "A" || key == "a")) {
    anchorIndex = 0;
    caretIndex = length;
  }
  const size_t from = std::min(anchorIndex, caretIndex), to = std::max(anchorIndex, caretIndex);
  if (key == "Backspace" && !EraseSelection() && caretIndex > 0) Erase(--caretIndex);
  if (key == "Delete" && !EraseSelection() && caretIndex < length) Erase(caretIndex);
  // An arrow lands on the side of the selection it points to.
  if (key == "Left") Collapse(from < to ? from : from - (from > 0));
  if (key == "Right") Collapse(from < to ? to : to + (to < length));
  if (key == "Home") Collapse(0);
  if (key == "End") Collapse(length);
  if (key == "Return" || key == "Keypad Enter" || key == "Escape") ClearFocus();
}

void InputField::Insert(std::string_view typed) {
  std::u32string added = Printable(typed);
  if (added.empty()) return;
  std::u32string characters = Utf8::Decode(text);
  const size_t from = std::min(anchorIndex, caretIndex);
  characters.erase(from, std::max(anchorIndex, caretIndex) - from);
  if (characterLimit > 0)
    added = added.substr(0, std::max(characterLimit - static_cast<int>(characters.size()), 0));
  characters.insert(from, added);
  Collapse(from + added.size());
  blinkTime = 0;
  SetValue(Utf8::Encode(characters));
}

void InputField::Erase(size_t index) {
  anchorIndex = caretIndex;
  SetValue(Utf8::Encode(Utf8::Decode(text).erase(index, 1)));
}

bool InputField::EraseSelection() {
  if (!HasSelection()) return false;
  const size_t from = std::min(anchorIndex, caretIndex);
  const std::u32string characters = Utf8::Decode(text);
  const std::string kept =
      Utf8::Encode(characters.substr(0, from) + characters.substr(std::max(anchorIndex, caretIndex)));
  Collapse(from);
  SetValue(kept);
  return true;
}

void InputField::ShowCaret() {
  Rect& line = label->GetRect();
  const float x = HasFocus() ? label->Arranged().EdgeBefore(caretIndex) - line.LocalArea().x : 0;
  const float room = line.ParentRect() ? line.ParentRect()->Width() - (caret ? caret->Width() : 0) : x;
  line.SetAnchoredPosition({std::min(room - x, 0.f) * HasFocus(), line.AnchoredPosition().y});
  if (selection) {
    const TextLayout& layout = label->Arranged();
    const float from = layout.EdgeBefore(std::min(anchorIndex, caretIndex)) - line.LocalArea().x;
    const float to = layout.EdgeBefore(std::max(anchorIndex, caretIndex)) - line.LocalArea().x;
    selection->Owner()->SetActive(HasFocus() && HasSelection());
    selection->SetAnchoredPosition({from, selection->AnchoredPosition().y});
    selection->SetSize({to - from, selection->Size().y});
  }
  if (!caret) return;
  caret->SetAnchoredPosition({x, caret->AnchoredPosition().y});
  caret->Owner()->SetActive(HasFocus());
  caret->Owner()->SetLocalScale(std::fmod(blinkTime, 1.f) < 0.6f ? 1.f : 0.f);
}

}  // namespace Engine
