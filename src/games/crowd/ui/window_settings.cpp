/*
 * Fills the settings page from saved records and from the state of its switches. AfterShow writes
 * the version, name and id through UpdateData, then has UpdateToggleStrings set the switch
 * captions, once directly and once more through a zero delay. The tween operations only animate a
 * switch. Nothing here stores a setting.
 */
#include "games/crowd/ui/window_settings.h"

#include "core/data/data_values.h"
#include "core/formats/text_format.h"
#include "core/interfaces/development_info.h"
#include "engine/text/rich_text.h"
#include "ui/tweens/tween_extensions.h"

namespace Qavo::Crowd {
namespace {

// A record that does not exist gives an empty text. The value is escaped because it goes into a
// rich text, where markup in a name would otherwise take effect.
std::string SavedText(std::string_view id) {
  const auto* record = GetData<DataString>(ReferenceType::Strings, id);
  return record ? RichText::Escape(record->value) : "";
}

}  // namespace

void WindowSettings::Describe(Fields<WindowSettings>& fields) {
  fields.Base<Window>()
      .Required("soundSwitcherToggle", &WindowSettings::soundSwitcherToggle)
      .Required("musicSwitcherToggle", &WindowSettings::musicSwitcherToggle)
      .Required("vibrationSwitcherToggle", &WindowSettings::vibrationSwitcherToggle)
      .Required("soundSwitcherText", &WindowSettings::soundSwitcherText)
      .Required("musicSwitcherText", &WindowSettings::musicSwitcherText)
      .Required("vibrationSwitcherText", &WindowSettings::vibrationSwitcherText)
      .Optional("rateUsButton", &WindowSettings::rateUsButton)
      .Optional("userNickNameText", &WindowSettings::userNickNameText)
      .Optional("appVersionText", &WindowSettings::appVersionText)
      .Optional("userIDText", &WindowSettings::userIDText)
      .Optional("dataUserNameStringId", &WindowSettings::dataUserNameStringId)
      .Optional("dataUserIdRefId", &WindowSettings::dataUserIdRefId)
      .Optional("rateUsId", &WindowSettings::rateUsId)
      .Operation("UpdateToggleStrings", &WindowSettings::UpdateToggleStrings)
      .Operation("OnSoundSwitchTween", &WindowSettings::OnSoundSwitchTween)
      .Operation("OnMusicSwitchTween", &WindowSettings::OnMusicSwitchTween);
}

void WindowSettings::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  UpdateData();
  // The switches take their saved states when they start, which on the first showing is later than this.
  UpdateToggleStrings();
  After(0, [this] { UpdateToggleStrings(); });
}

void WindowSettings::UpdateData() {
  const auto* build = Instance<IDevelopmentInfo>();
  // Without build information the caption and colon still show, with nothing after them.
  SetText(appVersionText, Translate("c_version") + ": " + (build ? build->Version() : ""));
  SetText(userNickNameText, SavedText(dataUserNameStringId));
  SetText(userIDText, Translate("c_id") + ": " + SavedText(dataUserIdRefId));
  // The button goes once a rating is on record under rateUsId.
  SetVisible(rateUsButton, !HasRated(rateUsId));
}

// Reads the switches and never changes them, so it can be called at any time and repeated without
// harm. It sets translation keys, not finished texts: a sound switch that is on gives
// "caption_sound_on".
void WindowSettings::UpdateToggleStrings() {
  soundSwitcherText->SetKey(soundSwitcherToggle->IsOn() ? "caption_sound_on" : "caption_sound_off");
  musicSwitcherText->SetKey(musicSwitcherToggle->IsOn() ? "caption_music_on" : "caption_music_off");
  vibrationSwitcherText->SetKey(vibrationSwitcherToggle->IsOn() ? "caption_vibration_on"
                                                                : "caption_vibration_off");
}

// Scales the object that owns the switch. The empty second argument means no callback follows, and
// the switch keeps its state.
void WindowSettings::OnSoundSwitchTween() { TweenExtensions::TweenScale(soundSwitcherToggle->Owner(), {}); }

void WindowSettings::OnMusicSwitchTween() { TweenExtensions::TweenScale(musicSwitcherToggle->Owner(), {}); }

}  // namespace Qavo::Crowd
