#pragma once

#include "core/references/rewards.h"
#include "ui/window.h"

namespace Qavo {

// Opens the game's social page and rewards the player for it, every time: whoever offers this page hides the
// offer once the flag is set (see VisibleByFlag).
class WindowInstagram : public Window {
 public:
  static void Describe(Fields<WindowInstagram>& fields);
  void Init() override;

  Handle<Button> okButton;
  Shared<ReferenceRewardUniversal> reward;
  int soundOnButtonClick = kClickSound;
  std::string instagramOpenId = "bools.instagramOpen";
  std::string companyInstagramUrl;

 private:
  void OnOk();
};

// Keeps an object active exactly while a flag record has the wanted value.
class VisibleByFlag : public UIBase {
 public:
  static void Describe(Fields<VisibleByFlag>& fields);

  std::string dataBoolId;
  bool visibleWhen = false;

 private:
  void Start() override;
};

}  // namespace Qavo
