#pragma once

#include <optional>

#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "ui/ui_base.h"

namespace Qavo {

class DataBool;

// A switch, made of a toggle or of a slider, that keeps its state in a flag record and reports it to the hub.
class UIToggle : public UIBase {
 public:
  static void Describe(Fields<UIToggle>& fields);

  Handle<Toggle> toggle;
  Handle<Slider> slider;           // on at exactly 1
  std::optional<Message> message;  // sent with the new state
  std::string dataBoolId = "bools.settings.sound";
  Handle<Image> targetImage;
  Shared<Sprite> onOptionSprite, offOptionSprite;
  Color onSpriteColor, offSpriteColor;

 private:
  void Start() override;
  void OnEnabled() override;
  void Mirror();
  void Change(bool on);
  void ShowImage(bool on);

  Handle<DataBool> dataBool;
};

// Reports a slider's value to the hub.
class UISlider : public UIBase {
 public:
  static void Describe(Fields<UISlider>& fields);

  void Init() override;

  Message message = Message::ZoomPercent;
  Handle<Slider> slider;
};

}  // namespace Qavo
