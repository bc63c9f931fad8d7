#pragma once

#include "core/data/data_values.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "ui/window.h"

namespace Qavo::Shooter {

// Takes a name and a password, and lets a returning player straight in. The password goes nowhere but into
// the device's credential store.
class WindowLogin : public Window {
 public:
  static void Describe(Fields<WindowLogin>& fields);

  void SetLogin(const std::string& text);
  void SetPassword(const std::string& text);
  void SetRemember();
  void SignIn();
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<InputField> loginInputField, passwordInputField;
  Handle<Toggle> rememberPassword;
  Handle<Button> toBattleButton;
  std::string dataLoginId = "strings.login";

 private:
  void AfterShow(const Parameters& parameters) override;

  // Tab moves between the fields, and Return signs in.
  void OnFrame() override;
  // Escape asks whether to quit, as it does in the hangar.
  void Close(float) override { Event(Message::ApplyExitWindow, {Translate("iExitCaption"), Page::None}); }

  DataString* Record() { return CachedData(dataString, ReferenceType::Strings, dataLoginId); }
  void CheckStatus();

  std::string password;
  Handle<DataString> dataString;
  int64_t pageChangedAt = -1;  // frame
};

}  // namespace Qavo::Shooter
