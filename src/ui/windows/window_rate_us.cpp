/*
 * Shows the rating page, turns its lit stars into a number and decides when the page is queued.
 * The stars themselves hold the choice: SetRating lights them and OkButtonClick counts them. A
 * stored flag joins the two halves, since ok sets it and the helper stops asking once it is true.
 */
#include "ui/windows/window_rate_us.h"

#include "core/data/data_values.h"
#include "core/interfaces/analitycs.h"
#include "core/references/requirement.h"
#include "engine/platform/application.h"

namespace Qavo {
namespace {

constexpr int kBestRating = 5;

}  // namespace

bool HasRated(std::string_view ratedId) {
  const auto* rated = GetData<DataBool>(ReferenceType::Bools, ratedId);
  return !rated || rated->value;
}

void WindowRateUs::Describe(Fields<WindowRateUs>& fields) {
  fields.Base<Window>()
      .Required("rateStars", &WindowRateUs::rateStars)
      .Required("okButton", &WindowRateUs::okButton)
      .Optional("cancelButton", &WindowRateUs::cancelButton)
      .Optional("soundOnButtonClick", &WindowRateUs::soundOnButtonClick)
      .Optional("rateUsId", &WindowRateUs::rateUsId)
      .Optional("playGoogleUrl", &WindowRateUs::playGoogleUrl)
      .Optional("iTunesUrl", &WindowRateUs::iTunesUrl)
      .Optional("thanks", &WindowRateUs::thanks)
      .Optional("thanksSign", &WindowRateUs::thanksSign)
      .Operation("SetRating", &WindowRateUs::SetRating);
}

void WindowRateUs::Init() {
  Window::Init();
  OnPress(okButton, &WindowRateUs::OkButtonClick, soundOnButtonClick);
  OnPress(cancelButton, &WindowRateUs::OnCancelClick, soundOnButtonClick);
}

void WindowRateUs::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  SetRating(0);
  // Paired with the message in AfterHide, which lifts the pause again.
  Hub::Send(Message::PauseGame, {true, true});
}

void WindowRateUs::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  Hub::Send(Message::PauseGame, {false, false});
}

void WindowRateUs::SetRating(int rating) {
  // A rating of 3 lights indexes 0, 1 and 2 and puts out the rest. A rating of 0 puts out all of
  // them and leaves ok without interaction.
  for (int index = 0; const Handle<Image>& star : rateStars) SetVisible(star, index++ < rating);
  okButton->interactable = rating > 0;
}

void WindowRateUs::OkButtonClick() {
  const auto rating = static_cast<int>(
      std::ranges::count_if(rateStars, [](const auto& star) { return star->Owner()->ActiveSelf(); }));
  // With no star lit nothing is sent or stored, and the page stays open.
  if (rating == 0) return;
  if (rating == kBestRating) {
    Application::OpenAddress(Application::PlatformName() == "Android" ? playGoogleUrl : iTunesUrl);
  }
  Event(Message::Rate, {rating});
  if (auto* rated = GetData<DataBool>(ReferenceType::Bools, rateUsId)) rated->Set(true);
  if (analitycs) analitycs->SendEvent("rateUs", Json::Object({{"rate", rating}}));
  Close(-1);
  if (!thanks.empty()) Hub::Send(Message::ShowWarning, {thanks, 0, thanksSign});
}

void WindowRateUs::OnCancelClick() {
  Event(Message::CancelPage, {true});
  Close(-1);
}

void RateUsHelperBase::Describe(Fields<RateUsHelperBase>& fields) {
  fields.Optional("rateUsKey", &RateUsHelperBase::rateUsKey)
      .Required("refRateUsTime", &RateUsHelperBase::refRateUsTime);
}

void RateUsHelperBase::Init(IPayer* payer) {
  // The stored flag is tested first, so a player who has rated costs no check of the wait. Update
  // is reached only when the page has been queued, not when the check refuses.
  if (HasRated(rateUsKey) || !refRateUsTime || !refRateUsTime->Check(payer)) return;
  Hub::QueuePage(Page::RateUs);
  refRateUsTime->Update(payer);
}

}  // namespace Qavo
