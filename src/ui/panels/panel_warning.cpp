#include "ui/panels/panel_warning.h"

namespace Qavo {

void PanelWarning::Describe(Fields<PanelWarning>& fields) {
  fields.Optional("selfRect", &PanelWarning::selfRect)
      .Optional("warningText", &PanelWarning::warningText)
      .Optional("sign", &PanelWarning::sign)
      .Optional("showSecondsCount", &PanelWarning::showSecondsCount)
      .Optional("sound", &PanelWarning::sound);
}

void PanelWarning::OnCreated() {
  if (!selfRect) selfRect = Owner();
  selfRect->SetActive(false);
  if (sign) usualSign = sign->sprite;
  Hub::Subscribe(this);
}

// A window that hides ends the wait, and must not come back with a stale toast.
void PanelWarning::OnEnabled() {
  if (selfRect != Owner()) selfRect->SetActive(false);
}

void PanelWarning::Start() {
  if (auto* hub = Instance<IUI>()) {
    if (const std::optional<Parameters> waiting = hub->TakeUnshownWarning()) Show(*waiting);
  }
}

void PanelWarning::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::ShowWarning) return;
  if (auto* hub = Instance<IUI>()) hub->TakeUnshownWarning();
  Show(parameters);
}

void PanelWarning::Show(const Parameters& parameters) {
  SetText(warningText, Translate(Str(parameters)));
  if (sign) {
    sign->sprite = usualSign;
    if (const std::string picture = parameters.Get<std::string>(1); !picture.empty())
      SetSprite(sign, picture);
  }
  hiding.Stop();
  // Off and on again, so that its entrance plays for the new text too.
  selfRect->SetActive(false);
  selfRect->SetActive(true);
  Owner()->SetAsLastSibling();
  PlaySound(sound);
  hiding = After(Int(parameters) != 0 ? Int(parameters) : showSecondsCount,
                 [this] { selfRect->SetActive(false); });
}

}  // namespace Qavo
