#pragma once

#include "engine/widgets/input_field.h"
#include "ui/window.h"

namespace Qavo {

class DataString;

// Edits the player's name. It leaves to the second page of its request, else `returnToPage`, else Career.
// Enter does what its continue button does.
class WindowEditUsernameMergeGame : public Window {
 public:
  static void Describe(Fields<WindowEditUsernameMergeGame>& fields);
  void Init() override;

  // For the input field's two events.
  void OnTextChanged();
  void ClearSpaces();

  Handle<InputField> inputField;
  Handle<Button> exitButton, continueButton;
  Page returnToPage = Page::None;
  std::string dataStringLoginId = "strings.login";

 protected:
  void AfterShow(const Parameters& parameters) override;
  void OnFrame() override;

 private:
  bool IsNewName() const;
  void Continue();
  void Exit();

  Page forcedReturnPage = Page::None;
  Handle<DataString> dataStringLogin;
  int64_t shownAtFrame = -1;
};

}  // namespace Qavo
