/*
 * Runs the sun and rain bonuses from the offer to the end. In WindowAdBonus a click pays with an
 * ad, a watched ad activates the bonus, and the derived window's Activated decides what follows.
 * WindowSun learns of changes through OnChangedItem and remembers in bonusActiveSun whether the
 * sun was shining. The sun doubles the income in one window and halves it in another, so those two
 * steps must stay paired.
 */
#include "games/farm/ui/weather_windows.h"

#include "core/data/data_bonuses.h"
#include "core/data/payer.h"
#include "core/formats/time_format.h"
#include "core/helpers/random_helpers.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {
namespace {

constexpr float kSunPace = 3;

// The bonus must define the setting asked for, as the result of Get is dereferenced at once.
Clamper SettingOf(const DataTimeBonus& bonus, SettingName name) {
  return *bonus.Reference()->settings->Get(name);
}

}  // namespace

void WindowSun::Describe(Fields<WindowSun>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnSun", &WindowSun::btnSun)
      .Required("sunIcon", &WindowSun::sunIcon)
      .Optional("timeLeft", &WindowSun::timeLeft)
      .Optional("soundActivated", &WindowSun::soundActivated)
      .Optional("soundDeactivated", &WindowSun::soundDeactivated);
}

void WindowSun::Init() {
  WindowMainScreen::Init();
  OnClick(btnSun, [this] {
    if (!bonusActiveSun) Hub::RequestPage(Page::BonusSun);
  });
  Player::BonusSun()->OnChangedItem.Add(this, &WindowSun::UpdateSunBonus);
}

void WindowSun::Reaction(Message message, const Parameters& parameters) {
  WindowMainScreen::Reaction(message, parameters);
  if (message == Message::IncomeCollected && Player::Farm()->IsBonusSunActive())
    CoinAnimation(parameters.Get<Image>());
}

void WindowSun::OnFrame() {
  // The end is noticed through an event, so the time left may already be below zero here; it is
  // shown as zero.
  if (bonusActiveSun) SetText(timeLeft, ToTime(std::max(Player::BonusSun()->Left().current, 0.f)));
}

void WindowSun::UpdateSunBonus() {
  // The event can come more than once in either state. A running sun keeps its one routine, and
  // `exchange` clears the flag so that the income is halved once for each end.
  if (Player::Farm()->IsBonusSunActive()) {
    bonusActiveSun = true;
    PlaySound(soundActivated);
    if (!looking) looking = StartRoutine(LookAround());
    morvex->GlobalTimeScale(kSunPace);
  } else if (std::exchange(bonusActiveSun, false)) {
    PlaySound(soundDeactivated);
    looking.Stop();
    // LookAround may have been stopped while the icon was mirrored, so the scale is put back.
    sunIcon->Owner()->SetLocalScale(1);
    morvex->GlobalTimeScale(1);
    // Undoes the doubling made by WindowBonusSun::Activated.
    Player::Slots()->MultiplyCurrentIncomeTemporarily(0.5);
    // The result leads to the garden, which would strand a harvest without its way on.
    if (!Player::Farm()->harvestModeEnabled) Hub::RequestPage(Page::SunResult);
  }
}

Routine WindowSun::LookAround() {
  for (;;) {
    // Waits at least two seconds between turns. The loop has no end of its own and runs until
    // `looking` is stopped.
    co_await Seconds(2 + GetRnd(8));
    sunIcon->Owner()->SetLocalScale(sunIcon->Owner()->LocalScale() * Vec3(-1, 1, 1));
  }
}

void WindowSun::CoinAnimation(Image* coin) {
  if (!coin) return;
  // A copy makes the flight, while the coin itself stays where it is, hidden.
  Rect* flyer = CopyUnder(coin, btnSun->Owner());
  SetVisible(coin, false);
  const TweenId flight = MoveTo(morvex, flyer, {GetRnd(150, true), GetRnd(150, true)}, 0.8f, Ease::InQuad);
  // Offsets the hurry of all tweens under the sun: 3 * 0.33 is 0.99, so the flight takes about its
  // nominal 0.8 seconds.
  morvex->SetTimeScale(flight, 0.33f);
  morvex->OnComplete(flight, [flyer] { Destroy(flyer->Owner()); });
}

void WindowAdBonus::Describe(Fields<WindowAdBonus>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnAction", &WindowAdBonus::btnAction)
      .Required("period", &WindowAdBonus::period)
      .Optional("cooldown", &WindowAdBonus::cooldown);
}

void WindowAdBonus::Init() {
  WindowFarm::Init();
  OnClick(btnAction, [this] {
    Bonus()->Reference()->adsPrice->Pay(payer, AdCallback([this](bool watched) { OnAdsComplete(watched); }));
  });
}

void WindowAdBonus::OnFrame() {
  const ReferencePriceAds& price = *Bonus()->Reference()->adsPrice;
  const double wait = price.requirement->Left();
  btnAction->interactable = price.Check(payer);
  // Rounding up keeps a wait of 0.4 seconds on show as a full second instead of zero.
  SetText(cooldown, wait > 0 ? Translate("stuff_cooldown", ToTime(std::ceil(wait))) : "");
  WindowFarm::OnFrame();
}

void WindowAdBonus::OnAdsComplete(bool watched) {
  // An unwatched ad leaves the bonus untouched and leads to the error page.
  if (!watched) return Hub::RequestPage(Page::AdsError);
  // The bonus is activated first, so Activated can count on it and switch pages.
  Bonus()->Activate();
  Activated();
}

void WindowBonusSun::AfterShow(const Parameters& parameters) {
  WindowAdBonus::AfterShow(parameters);
  period->text =
      Translate("bonusSun_period",
                GetDigitTimeString(SettingOf(*Bonus(), SettingName::Duration).current, 4, false, true));
}

void WindowBonusSun::Activated() {
  // WindowSun takes this factor back with 0.5 when the sun ends.
  Player::Slots()->MultiplyCurrentIncomeTemporarily(2);
  Hub::RequestPage(Page::Sun);
}

void WindowBonusCloud::Describe(Fields<WindowBonusCloud>& fields) {
  fields.Base<WindowAdBonus>()
      .Required("description", &WindowBonusCloud::description)
      .Required("title", &WindowBonusCloud::title)
      .Required("buttonText", &WindowBonusCloud::buttonText);
}

void WindowBonusCloud::AfterShow(const Parameters& parameters) {
  WindowAdBonus::AfterShow(parameters);
  UpdateCloudBonus();
}

void WindowBonusCloud::OnFrame() {
  // The remaining time changes while the window is open, so the texts are chosen anew each frame.
  UpdateCloudBonus();
  WindowAdBonus::OnFrame();
}

void WindowBonusCloud::UpdateCloudBonus() {
  const float left = Bonus()->Left().current;
  const Clamper duration = SettingOf(*Bonus(), SettingName::Duration);
  const auto show = [&](const char* titleKey, const char* buttonKey, const char* descriptionKey) {
    title->text = Translate(titleKey);
    buttonText->text = Translate(buttonKey);
    description->text = Translate(descriptionKey, ToTime(duration.current), ToTime(duration.max));
  };
  // Three states by the time left. If Reduction were 60, then 90 would be active, 60 already
  // expiring and 0 an offer to start.
  if (left <= 0) {
    show("bonusCloud_title", "bonusCloud_button", "bonusCloud_description");
  } else if (left > SettingOf(*Bonus(), SettingName::Reduction).current) {
    show("bonusCloud_title_active", "bonusCloud_button_active", "bonusCloud_description_active");
  } else {
    show("bonusCloud_title_expiring", "bonusCloud_button_expiring", "bonusCloud_description_expiring");
  }
  // Without rain this is the full duration on offer, with rain the time that remains.
  period->text = left <= 0 ? LongTime(duration.current, 1) + "!" : ShortTime(left, 4);
}

void WindowSunResult::AfterShow(const Parameters& parameters) {
  WindowCounting::AfterShow(parameters);
  counter.Run(morvex, 0, Player::Farm()->sunProfits);
}

}  // namespace Qavo::Farm
