/*
 * Follows the loading of the profile and then requests the next page. ProfileLoaded leads to
 * ToNext, which goes to the privacy page while its record is false. PrivatePolicyAgreed sets and
 * saves the record and calls ToNext again, which now passes on to startPage.
 */
#include "ui/windows/window_loading_screen.h"

#include "core/data/data_values.h"
#include "core/data/profile_base.h"
#include "core/formats/number_format.h"

namespace Qavo {

void WindowLoadingScreen::Describe(Fields<WindowLoadingScreen>& fields) {
  fields.Base<Window>()
      .Optional("loadingProgressSlider", &WindowLoadingScreen::loadingProgressSlider)
      .Optional("percentText", &WindowLoadingScreen::percentText)
      .Optional("percentFormat", &WindowLoadingScreen::percentFormat)
      .Optional("dataPrivacyBoolId", &WindowLoadingScreen::dataPrivacyBoolId)
      .Optional("startPage", &WindowLoadingScreen::startPage);
}

void WindowLoadingScreen::Reaction(Message message, const Parameters& parameters) {
  // The base handles only SetPage; the messages below are acted on whether or not the window is on
  // screen.
  Window::Reaction(message, parameters);
  if (message == Message::LoadingProgress) LoadingProgress(parameters.Get<float>());
  if (message == Message::ProfileLoaded) ToNext();
  if (message == Message::PrivatePolicyAgreed) {
    if (DataBool* agreed = PrivacyRecord()) agreed->Set(true);
    // Written at once, with whatever a game's own window recorded before: a player who quits right after
    // agreeing is not asked again.
    if (auto* profile = Instance<IProfileCommon>()) profile->SaveImmediate();
    ToNext();
  }
}

void WindowLoadingScreen::LoadingProgress(float progress) {
  if (loadingProgressSlider) loadingProgressSlider->SetValue(progress);
  // Truncated, not rounded: 0.999 shows as 99, so 100 does not appear before progress reaches 1.
  SetText(percentText, Format(percentFormat, TruncateToInt(progress * 100)));
}

void WindowLoadingScreen::ToNext() {
  Log::Info("next");
  const DataBool* agreed = PrivacyRecord();
  // A missing record counts as nothing to ask, and the start page follows directly.
  if (agreed && !agreed->value) return Event(Message::RequestPage, {Page::PrivatePolicy});
  Log::Info("call startPage {}", startPage);
  Event(Message::RequestPage, {startPage});
}

DataBool* WindowLoadingScreen::PrivacyRecord() const {
  return GetData<DataBool>(ReferenceType::Bools, dataPrivacyBoolId);
}

}  // namespace Qavo
