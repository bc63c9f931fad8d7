/*
 * Opens the configured address and pays the reward on one press, then records the visit in a flag
 * and closes. VisibleByFlag is the other half: it watches such a flag and switches its object to
 * match.
 */
#include "ui/windows/window_instagram.h"

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/interfaces/analitycs.h"
#include "core/references/lookup.h"
#include "engine/platform/application.h"

namespace Qavo {

void WindowInstagram::Describe(Fields<WindowInstagram>& fields) {
  fields.Base<Window>()
      .Required("okButton", &WindowInstagram::okButton)
      .Required("reward", &WindowInstagram::reward)
      .Optional("soundOnButtonClick", &WindowInstagram::soundOnButtonClick)
      .Optional("instagramOpenId", &WindowInstagram::instagramOpenId)
      .Optional("companyInstagramUrl", &WindowInstagram::companyInstagramUrl);
}

void WindowInstagram::Init() {
  Window::Init();
  DerivePrice(reward, "instagram.reward", "social");
  OnPress(okButton, &WindowInstagram::OnOk, soundOnButtonClick);
}

void WindowInstagram::OnOk() {
  Application::OpenAddress(companyInstagramUrl);
  reward->Pay(payer);
  // The flag record and the analytics are both optional; the reward is paid and the window closes
  // without them.
  if (auto* opened = GetData<DataBool>(ReferenceType::Bools, instagramOpenId)) opened->Set(true);
  if (analitycs)
    analitycs->SendEvent("instagram_opened", Json::Object({{"reward", reward->GetAmount(payer)}}));
  Close();
}

void VisibleByFlag::Describe(Fields<VisibleByFlag>& fields) {
  fields.Required("dataBoolId", &VisibleByFlag::dataBoolId)
      .Optional("visibleWhen", &VisibleByFlag::visibleWhen);
}

void VisibleByFlag::Start() {
  auto* flag = GetData<DataBool>(ReferenceType::Bools, dataBoolId);
  // With the default visibleWhen of false, the object is active while the flag is false and
  // disappears when it becomes true.
  Watch(flag, [this, flag] { Owner()->SetActive(flag->value == visibleWhen); });
}

}  // namespace Qavo
