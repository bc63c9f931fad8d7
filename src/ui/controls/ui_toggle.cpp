/*
 * Ties a toggle or slider to a flag record, a hub message and an image. Mirror copies the record
 * into the widgets without notifying, so showing the state does not report it as a change; a
 * change by the player goes through Change, which sends, stores and redraws. UISlider only
 * forwards its value.
 */
#include "ui/controls/ui_toggle.h"

#include "core/data/data_values.h"
#include "engine/render/sprite.h"

namespace Qavo {

void UIToggle::Describe(Fields<UIToggle>& fields) {
  fields.Base<UIBase>()
      .Optional("toggle", &UIToggle::toggle)
      .Optional("slider", &UIToggle::slider)
      .Optional("message", &UIToggle::message)
      .Optional("dataBoolId", &UIToggle::dataBoolId)
      .Optional("targetImage", &UIToggle::targetImage)
      .Optional("onOptionSprite", &UIToggle::onOptionSprite)
      .Optional("onSpriteColor", &UIToggle::onSpriteColor)
      .Optional("offOptionSprite", &UIToggle::offOptionSprite)
      .Optional("offSpriteColor", &UIToggle::offSpriteColor);
}

void UIToggle::Start() {
  // Runs before the handlers are added, and also looks up the record that Change writes to.
  Mirror();
  if (toggle) toggle->onValueChanged.Add(this, &UIToggle::Change);
  if (slider) slider->onValueChanged.Add(this, [this](float value) { Change(value == 1); });
}

// Another switch may have changed the record while this one was hidden.
void UIToggle::OnEnabled() {
  // Before Start there is nothing to refresh, since Start mirrors the record itself.
  if (HasStarted()) Mirror();
}

void UIToggle::Mirror() {
  if (!dataBoolId.empty() && CachedData(dataBool, ReferenceType::Bools, dataBoolId)) {
    if (toggle) toggle->SetOnWithoutNotify(dataBool->value);
    if (slider) slider->SetValueWithoutNotify(dataBool->value ? 1 : 0);
  }
  ShowImage(toggle ? toggle->IsOn() : slider && slider->Value() == 1);
}

void UIToggle::Change(bool on) {
  // Goes out before the record is written, so the new state travels in the message.
  if (message) Hub::Send(*message, {on});
  if (dataBool) dataBool->Set(on);
  ShowImage(on);
}

void UIToggle::ShowImage(bool on) {
  // With a toggle but no on sprite, the on state takes the off sprite and colour; with neither
  // sprite the image is left alone.
  const bool lit = on && (onOptionSprite || !toggle);
  if (!targetImage || !(lit || offOptionSprite)) return;
  targetImage->sprite = lit ? onOptionSprite : offOptionSprite;
  targetImage->color = lit ? onSpriteColor : offSpriteColor;
}

void UISlider::Describe(Fields<UISlider>& fields) {
  fields.Base<UIBase>().Optional("message", &UISlider::message).Required("slider", &UISlider::slider);
}

void UISlider::Init() {
  UIBase::Init();
  slider->onValueChanged.Add(this, [this](float value) { Hub::Send(message, {value}); });
}

}  // namespace Qavo
