/*
 * Wires the consent page's buttons, and on agreement tells the hub and requests the page that
 * follows. That page arrives as a parameter of the show and waits in nextPage until the agree
 * button is pressed. With no next page, agreeing only sends the messages.
 */
#include "ui/windows/window_private_policy.h"

#include "core/data/data_values.h"
#include "engine/platform/application.h"

namespace Qavo {

void WindowPrivatePolicy::Describe(Fields<WindowPrivatePolicy>& fields) {
  fields.Base<Window>()
      .Required("buttonAgree", &WindowPrivatePolicy::buttonAgree)
      .Optional("buttonUrl", &WindowPrivatePolicy::buttonUrl)
      .Optional("url", &WindowPrivatePolicy::url)
      .Optional("dataPrivacyBoolId", &WindowPrivatePolicy::dataPrivacyBoolId);
}

void WindowPrivatePolicy::Init() {
  Window::Init();
  buttonAgree->onClick.Add(this, &WindowPrivatePolicy::OnAggree);
  if (buttonUrl) buttonUrl->onClick.Add(this, &WindowPrivatePolicy::OnURL);
}

void WindowPrivatePolicy::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  nextPage = parameters.Get<Page>(1);
  Owner()->SetAsLastSibling();
}

void WindowPrivatePolicy::OnFrame() {
  if (EscapePressed() && pageOnClose != Page::None) Hub::RequestPage(pageOnClose, Page::PrivatePolicy);
}

void WindowPrivatePolicy::OnAggree() {
  const auto* agreed = GetData<DataBool>(ReferenceType::Bools, dataPrivacyBoolId);
  // A flag that is missing or already true raises no Reload, yet the agreement is still sent and
  // the next page still requested.
  if (agreed && !agreed->value) Event(Message::Reload);
  Hub::Send(Message::PrivatePolicyAgreed);
  if (nextPage != Page::None) Hub::RequestPage(nextPage);
}

void WindowPrivatePolicy::OnURL() { Application::OpenAddress(url); }

}  // namespace Qavo
