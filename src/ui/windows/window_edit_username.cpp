/*
 * Lets the player replace a stored name. AfterShow loads the record into the field, OnTextChanged
 * enables the button only for a new name, and Continue stores the name and leaves through Exit.
 * The button and the Enter keys share Continue, so both obey the same check.
 */
#include "ui/windows/window_edit_username.h"

#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "engine/base/time.h"
#include "engine/input/input.h"

namespace Qavo {

void WindowEditUsernameMergeGame::Describe(Fields<WindowEditUsernameMergeGame>& fields) {
  using Self = WindowEditUsernameMergeGame;
  fields.Base<Window>()
      .Required("inputField", &Self::inputField)
      .Optional("exitButton", &Self::exitButton)
      .Required("continueButton", &Self::continueButton)
      .Optional("returnToPage", &Self::returnToPage)
      .Optional("dataStringLoginId", &Self::dataStringLoginId)
      .Operation("OnTextChanged", &Self::OnTextChanged)
      .Operation("ClearSpaces", &Self::ClearSpaces);
}

void WindowEditUsernameMergeGame::Init() {
  Window::Init();
  OnPress(continueButton, &WindowEditUsernameMergeGame::Continue);
  OnPress(exitButton, &WindowEditUsernameMergeGame::Exit);
}

void WindowEditUsernameMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  forcedReturnPage = parameters.Get<Page>(1);
  // Lets OnFrame ignore the Enter press that opened the window.
  shownAtFrame = Time::Frame();
  if (CachedData(dataStringLogin, ReferenceType::Strings, dataStringLoginId)) {
    inputField->SetValue(dataStringLogin->Shown());
  }
  // Called directly, so the button gets its state even when no record was found and the field was
  // not set. It is then disabled, because IsNewName needs the record.
  OnTextChanged();
}

void WindowEditUsernameMergeGame::OnFrame() {
  Window::OnFrame();
  if (shownAtFrame == Time::Frame() || !(Input::KeyDown("Return") || Input::KeyDown("Keypad Enter"))) return;
  // The field may still hold the blanks that leaving it would trim.
  ClearSpaces();
  Continue();
}

bool WindowEditUsernameMergeGame::IsNewName() const {
  return dataStringLogin && !inputField->Value().empty() && inputField->Value() != dataStringLogin->Shown();
}

void WindowEditUsernameMergeGame::OnTextChanged() { continueButton->interactable = IsNewName(); }

void WindowEditUsernameMergeGame::ClearSpaces() {
  std::string name = inputField->Value();
  // For " Ann " the last non-blank is at 3, so the text is cut from 4, and then one leading blank
  // goes. For blanks only, the search gives npos, and npos + 1 wraps to 0, which empties the
  // string. Blanks inside the name stay.
  name.erase(name.find_last_not_of(' ') + 1);
  name.erase(0, name.find_first_not_of(' '));
  inputField->SetValue(name);
}

void WindowEditUsernameMergeGame::Continue() {
  // Enter does not pass through the button, so its disabled state alone would not stop an empty or
  // unchanged name.
  if (!IsNewName()) return;
  Log::Error("Changed name to {}", inputField->Value());
  dataStringLogin->Set(inputField->Value());
  Exit();
}

void WindowEditUsernameMergeGame::Exit() {
  const Page target = forcedReturnPage != Page::None ? forcedReturnPage : returnToPage;
  // Sent as SetPage and not RequestPage, so the hub shows the page but leaves its current page
  // alone.
  Event(Message::SetPage, {target != Page::None ? target : Page::Career});
}

}  // namespace Qavo
