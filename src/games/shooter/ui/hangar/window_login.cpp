/*
 * Runs the sign-in form. Showing it fills the fields from the login record and, when remembering
 * is on, from the credential store. Each edit then goes straight to the record or to the password
 * member, and CheckStatus decides again whether the battle button can be used. Signing in hands
 * the recorded name to the profile and requests the base page.
 */
#include "games/shooter/ui/hangar/window_login.h"

#include "battle/entities/shooter_services.h"
#include "core/files/saves.h"
#include "engine/input/input.h"
#include "engine/platform/credential_store.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

namespace {

// Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
// At least three are needed, so "éa" fails although it takes three bytes.
bool IsLongEnough(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }) > 2;
}

}  // namespace

void WindowLogin::Describe(Fields<WindowLogin>& fields) {
  fields.Base<Window>()
      .Required("loginInputField", &WindowLogin::loginInputField)
      .Required("passwordInputField", &WindowLogin::passwordInputField)
      .Required("rememberPassword", &WindowLogin::rememberPassword)
      .Required("toBattleButton", &WindowLogin::toBattleButton)
      .Optional("dataLoginId", &WindowLogin::dataLoginId)
      .Operation("SetLogin", &WindowLogin::SetLogin)
      .Operation("SetPassword", &WindowLogin::SetPassword)
      .Operation("SetRemember", &WindowLogin::SetRemember)
      .Operation("SignIn", &WindowLogin::SignIn);
}

void WindowLogin::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  const DataString* login = Record();
  if (!login) return Log::Error("{} has no record '{}'", Description(), dataLoginId);
  // With nothing saved the default of 1 turns the toggle on.
  rememberPassword->SetOn(Saves::Get(SaveKey::RememberPassword, 1) == 1);
  loginInputField->SetValueWithoutNotify(login->Shown());
  if (rememberPassword->IsOn()) {
    password = CredentialStore::Find(NameOf(SaveKey::Password)).value_or("");
    passwordInputField->SetValueWithoutNotify(password);
  }
  CheckStatus();
  // A name left half typed must not sign in for ever after.
  if (login->value != login->Reference()->defaultValue && IsLongEnough(login->value))
    After(0, [this] { SignIn(); });
}

void WindowLogin::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  // The initial value of -1 stands for no page change yet.
  if (message == Message::SetPage) pageChangedAt = Time::Frame();
}

void WindowLogin::OnFrame() {
  // The form stays under the question whether to quit and takes no keys while it is asked, nor the Escape
  // that has just answered it.
  if (Hub::ShownPage() != Page::Login || pageChangedAt == Time::Frame()) return;
  Window::OnFrame();
  // With neither field focused, Tab goes to the login field.
  if (Input::KeyDown("Tab")) (loginInputField->HasFocus() ? passwordInputField : loginInputField)->Focus();
  if (Input::KeyDown("Return")) toBattleButton->Click();
}

void WindowLogin::CheckStatus() {
  toBattleButton->interactable = Record() && IsLongEnough(Record()->value) && IsLongEnough(password);
}

void WindowLogin::SetLogin(const std::string& text) {
  // Unfinished names are recorded too, which is why AfterShow tests the length before it signs in
  // by itself.
  if (Record()) Record()->Set(text);
  CheckStatus();
}

void WindowLogin::SetPassword(const std::string& text) {
  password = text;
  // The member is set whatever the toggle says, because CheckStatus reads it.
  if (rememberPassword->IsOn()) CredentialStore::Store(NameOf(SaveKey::Password), password);
  CheckStatus();
}

void WindowLogin::SetRemember() { Saves::Set(SaveKey::RememberPassword, rememberPassword->IsOn() ? 1 : 0); }

void WindowLogin::SignIn() {
  // Matches know the player by the profile's login.
  if (auto* profile = Instance<IProfile>(); profile && Record()) profile->SetLogin(Record()->value);
  // The page is requested even when there is no profile or record to pass a name between.
  Event(Message::RequestPage, {Page::Base});
}

}  // namespace Qavo::Shooter
