/*
 * Declares the settings window, whose captions follow three switches and whose name and id texts
 * come from saved records.
 */
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/window.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Crowd {

// Writes the captions. The switches work through components of their own.
class WindowSettings : public Window {
 public:
  static void Describe(Fields<WindowSettings>& fields);

  // Also registered as an operation in Describe, so it can be run by name.
  void UpdateToggleStrings();
  void OnSoundSwitchTween();
  void OnMusicSwitchTween();

  Handle<Toggle> soundSwitcherToggle, musicSwitcherToggle, vibrationSwitcherToggle;
  Handle<Text> soundSwitcherText, musicSwitcherText, vibrationSwitcherText;
  Handle<SceneObject> rateUsButton;
  Handle<Text> userNickNameText, appVersionText, userIDText;
  // The ids of saved records; Describe lists them as optional, so these defaults can stand.
  std::string dataUserNameStringId = "strings.login";
  std::string dataUserIdRefId = "strings.playerId";
  std::string rateUsId = kRatedId;

 private:
  void AfterShow(const Parameters& parameters) override;
  void UpdateData();
};

}  // namespace Qavo::Crowd
