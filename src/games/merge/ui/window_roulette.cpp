/*
 * Runs a wheel of rewards that is turned by watching an ad or by paying. Both buttons pass through
 * CanSpin and a purchase to StartSpin, which starts the Spin routine: it speeds up, cruises, turns
 * on to the reward's place, waits and pays. The `spin` handle is the lock shared by all of this:
 * while it is set, the window can be neither shown, hidden nor closed, and no second spin can be
 * bought. If the game quits in the middle, OnQuit pays in the routine's stead.
 */
#include "games/merge/ui/window_roulette.h"

#include "core/data/profile_base.h"
#include "core/formats/text_format.h"
#include "engine/base/random.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

constexpr float kLandingWindow = 10;  // degrees

// Brings the angle into one turn, so that -30 reads as 330 and the sums below need not deal with
// negative values.
float AngleOf(const SceneObject& object) { return Repeat(object.WorldEuler().z, 360); }

}  // namespace

void ItemSpinMergeGames::Describe(Fields<ItemSpinMergeGames>& fields) {
  fields.Base<UIBase>()
      .Optional("priceText", &ItemSpinMergeGames::priceText)
      .Optional("valutaIcon", &ItemSpinMergeGames::valutaIcon);
}

void ItemSpinMergeGames::Initialize(const Parameters& parameters) {
  const IPrice& price = *parameters.Get<IPrice>();
  Owner()->name = fmt::format("ItemSpin[{}]", price.Id());
  SetValue(Translate(price.GetAmountString(payer)));
  SetSprite(valutaIcon, price.Icon());
}

void WindowRoulette::Describe(Fields<WindowRoulette>& fields) {
  fields.Base<WindowOffer>()
      .Required("rewardsRoot", &WindowRoulette::rewardsRoot)
      .Required("rewardPlaces", &WindowRoulette::rewardPlaces)
      .Required("textTimer", &WindowRoulette::textTimer)
      .Required("textCount", &WindowRoulette::textCount)
      .Optional("rouletteId", &WindowRoulette::rouletteId)
      .Optional("rotationSpeed", &WindowRoulette::rotationSpeed)
      .Optional("acceleration", &WindowRoulette::acceleration)
      .Optional("restSeconds", &WindowRoulette::restSeconds)
      .Optional("soundTick", &WindowRoulette::soundTick);
}

void WindowRoulette::Initialize() {
  Window::Initialize();
  dataRoulette = GetData<DataLootBox>(ReferenceType::LootBox, rouletteId);
  // UpdateTimer reads the record without a test, so it is hooked up only where the record exists.
  // AfterShow keeps to the same rule.
  if (dataRoulette) dataRoulette->OnChangedItem.Add(this, &WindowRoulette::UpdateTimer);
}

// Needs the record to be there: the callers test dataRoulette first.
const std::vector<Shared<ReferenceRewardWeight>>& WindowRoulette::Rewards() const {
  return dataRoulette->Reference()->rewards->items;
}

void WindowRoulette::Show(bool show, const Parameters& parameters) {
  if (!spin) Window::Show(show, parameters);
}

void WindowRoulette::Close(float timeout) {
  if (!spin) Window::Close(timeout);
}

void WindowRoulette::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  if (!dataRoulette) return;
  const ReferenceLootBox& box = *dataRoulette->Reference();
  ShowPrices(box.adsPrice.get(), box.price.get(), UIItemType::ItemPriceViewGem);
  WhileShown(1, &WindowRoulette::UpdateTimer);
  if (rewardItems.empty()) Log::Error("Roulette rewards: {0}", Rewards().size());
  rewardItems.Clear();  // the language may have changed
  // Reward i goes to place i, and Spin relies on this pairing to find where to stop. The smaller
  // count sets the limit, so neither list is read past its end.
  for (size_t i = 0; i < std::min(Rewards().size(), rewardPlaces.size()); ++i) {
    rewardItems.Add(UIItemType::ItemSpin, rewardPlaces[i], {Rewards()[i]});
  }
}

void WindowRoulette::UpdateTimer() {
  const double spins = dataRoulette->GetCount(payer);
  // The wait for the next spin matters just when none is left, so the timer is hidden otherwise.
  SetVisible(textTimer, spins == 0);
  textTimer->text = dataRoulette->Reference()->Requirement()->Text(payer);
  textCount->text = fmt::format("{:.0f}/{:.0f}", spins, dataRoulette->Reference()->maxADS);
  adsButton->interactable = spins >= 1;
}

bool WindowRoulette::CanSpin() const {
  if (spin || !dataRoulette) return false;
  // Checked before any purchase, so nobody pays for a reward the wheel has no place for: 8 rewards
  // on 6 places are refused, while 6 on 8 are allowed.
  if (!Rewards().empty() && Rewards().size() <= rewardPlaces.size()) return true;
  Log::Error("{}: {} rewards do not suit {} places", rouletteId, Rewards().size(), rewardPlaces.size());
  return false;
}

void WindowRoulette::OnAdsButtonClick() {
  // The spin does not start here but in StartSpin, once the ad has ended. RefuseAd follows only a
  // failed purchase, not a refusal by CanSpin.
  if (CanSpin() && !dataRoulette->Buy(payer, true, WhenAdEnds(&WindowRoulette::StartSpin))) {
    RefuseAd(dataRoulette->Reference()->adsPrice->placementId);
  }
}

void WindowRoulette::OnPriceButtonClick() {
  if (!CanSpin()) return;
  // This purchase is settled at once, so the spin starts directly. On failure the player is taken
  // to the gem shop.
  if (dataRoulette->Buy(payer, false)) return StartSpin(true);
  Log::Error("Can't buy bonus: {0}", dataRoulette->id);
  Hub::RequestPage(Page::GemShop);
}

void WindowRoulette::StartSpin(bool paid) {
  // The ad's callback may report that nothing was earned, or arrive when a spin is already
  // running.
  if (!paid || spin) return;
  // The page is asked for before `spin` is set, because Show does nothing while a spin is running.
  if (!onScreen) Hub::RequestPage(Page::Roulette);  // it was closed during the ad
  spin = StartRoutine(Spin());
}

// A spin that was paid for is not lost.
void WindowRoulette::OnQuit() {
  if (!spin) return;
  // The routine is stopped before paying, so that it cannot reach its own payment as well.
  spin.Stop();
  if (ReferenceRewardWeight* reward = dataRoulette->GetReward()) reward->Pay(payer);
  // Saved at once, as the game is quitting and the reward would otherwise depend on a later save.
  if (auto* profile = Instance<IProfileCommon>()) profile->SaveImmediate();
}

void WindowRoulette::Turn(float degrees) {
  const float sector = 360 / static_cast<float>(rewardPlaces.size());
  // Half a sector is added so that the tick falls on the border between two places, not on their
  // middles. With 8 places a sector is 45 degrees: at an angle of 20 the sum is 42.5, and a turn
  // of 3 crosses the border. The test uses the angle before the turn, so it has to precede Rotate.
  if (Repeat(AngleOf(*rewardsRoot) + sector / 2, sector) + degrees >= sector) PlaySound(soundTick);
  rewardsRoot->Rotate(Vec3(0, 0, degrees));
}

Routine WindowRoulette::Spin() {
  // The length of the cruise is drawn anew for each spin and does not include the time spent
  // speeding up.
  float secondsLeft = Random::Range(2.f, 3.f);
  float speed = 0;
  do {
    co_await NextFrame();
    // Acceleration has to be above zero, or the loop would not reach its end. The speed gained
    // here is kept through the cruise and the landing.
    speed += acceleration * Time::Delta();
    Turn(speed * Time::Delta());
  } while (speed < rotationSpeed);
  do {
    co_await NextFrame();
    secondsLeft -= Time::Delta();
    Turn(speed * Time::Delta());
  } while (secondsLeft > 0);

  const Shared<ReferenceRewardWeight> reward = SharedFrom(dataRoulette->GetReward());
  if (!reward) co_return;
  // The reward's index in the list is also the index of its place, as filled in AfterShow.
  const Handle<SceneObject> target = rewardPlaces[std::ranges::find(Rewards(), reward) - Rewards().begin()];
  // Counted down rather than looked for: a fast wheel can step over the window.
  for (float left = AngleOf(*target) > kLandingWindow ? 360 - AngleOf(*target) : 0; left > 0;) {
    // A target at 300 degrees has 60 left to turn. One at 8 is within the window and skips this
    // loop.
    co_await NextFrame();
    left -= speed * Time::Delta();
    Turn(speed * Time::Delta());
  }
  // Removes what the last frame turned too far or the window left over. The conjugate of a unit
  // quaternion is its inverse, so the wheel exactly cancels the target's own rotation and the
  // target stands at zero.
  rewardsRoot->SetLocalRotation(glm::conjugate(target->LocalRotation()));
  co_await Seconds(restSeconds);

  reward->Pay(payer);
  // Cleared right after the payment, with no wait between, so OnQuit cannot pay a second time. It
  // also comes before the page request, since this window ignores Show and Close while `spin` is
  // set.
  spin = nullptr;
  Hub::RequestPage(Page::CongratulationRoulette, Page::Roulette, reward);
}

}  // namespace Qavo::Merge
