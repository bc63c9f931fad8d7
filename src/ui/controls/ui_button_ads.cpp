#include "ui/controls/ui_button_ads.h"

#include "core/data/payer.h"
#include "core/references/offers.h"

namespace Qavo {

void UIButtonADS::Describe(Fields<UIButtonADS>& fields) {
  fields.Base<UIButton>()
      .Optional("actionId", &UIButtonADS::actionId)
      .Optional("strKeyOnFail", &UIButtonADS::strKeyOnFail);
}

void UIButtonADS::OnClick() {
  const Handle action = GetRef<ReferenceActionBase>(ReferenceType::Actions, actionId);
  if (!action || !action->Price())
    return Log::Fault("{}: there is no action '{}'", Owner()->Path(), actionId);
  UIButton::OnClick();

  // It holds nothing of the button, so that a watched ad pays even if the button has gone meanwhile.
  const auto settle = [action, profile = Handle(payer.Get()), warning = strKeyOnFail](bool watched) {
    if (watched && action && action->reward) action->reward->Pay(profile);
    if (!watched && !warning.empty()) Hub::Send(Message::ShowWarning, {warning});
  };
  if (!action->Price()->Pay(payer, settle)) settle(false);
}

}  // namespace Qavo
