/*
 * Draws the loading progress and, on ToNext, picks the page to open: the privacy policy if the
 * player's record says it is not agreed to, otherwise the garden and then the start page that an
 * earlier message stored.
 */
#include "games/farm/ui/window_loading_screen_farm.h"

#include "core/data/data_values.h"
#include "core/formats/number_format.h"
#include "core/registry/coroutines.h"

namespace Qavo::Farm {
namespace {

// The wait and the extra frame give the garden time to make its windows before the second page is
// asked for.
Routine RequestOnceWindowsListen(Page page) {
  co_await Seconds(0.01);
  co_await NextFrame();
  Hub::RequestPage(page);
}

}  // namespace

void WindowLoadingScreenFarm::Describe(Fields<WindowLoadingScreenFarm>& fields) {
  fields.Base<WindowLoadingScreen>().Required("progressBar", &WindowLoadingScreenFarm::progressBar);
}

void WindowLoadingScreenFarm::Reaction(Message message, const Parameters& parameters) {
  WindowLoadingScreen::Reaction(message, parameters);
  if (message == Message::SetStartPage) startPage = parameters.Get<Page>();
}

void WindowLoadingScreenFarm::LoadingProgress(float progress) {
  progressBar->fillAmount = progress;
  SetText(percentText, Format("{0}{1}%", Translate("caption_loading"), TruncateToInt(progress * 100)));
}

void WindowLoadingScreenFarm::ToNext() {
  const DataBool* agreed = PrivacyRecord();
  // A missing record does not hold the player back; only one that reads false does.
  if (agreed && !agreed->value) return Hub::RequestPage(Page::PrivatePolicy);
  Hub::RequestPage(Page::Base);
  // No owner: this window is destroyed before the routine ends.
  if (startPage != Page::Base) StartStaticCoroutine(nullptr, RequestOnceWindowsListen(startPage));
}

}  // namespace Qavo::Farm
