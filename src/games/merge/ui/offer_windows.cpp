/*
 * Offers something for an ad or for a price. WindowOffer wires both buttons to virtual handlers
 * and shows the two prices; each subclass takes its record, fills its own widgets and does the
 * buying. An ad is paid through a callback from WhenAdEnds or through the record's level-up, while
 * the price way is answered at once by the returned bool. A refused ad is logged and the player
 * warned. The gem shop sells nothing itself and leads back to the page it was given.
 */
#include "games/merge/ui/offer_windows.h"

#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/formats/time_format.h"
#include "core/messages/events_queue.h"
#include "games/merge/ui/screen_helpers.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

void QueueBonusInfo(const ReferenceBase& bonus, ReferenceType type, const std::string& text) {
  // Made on the heap and shared, as the queued page may come up after this function has returned.
  const auto reward = std::make_shared<ReferenceRewardUniversal>();
  reward->resourceType = type;
  reward->resourceId = bonus.id;
  // Random bonuses pass their info key here, time bonuses an already formatted time.
  reward->textRight = reward->textLeft = text;
  Hub::QueuePage(Page::BonusInfo, {reward});
}

void ShowUnit(const ReferenceUnit* unit, Image* icon, Text* name) {
  // A null unit leaves both widgets untouched.
  if (!unit) return;
  SetSprite(icon, unit->GetIcon("slot", "hr"));
  SetText(name, Translate(unit->name));
}

}  // namespace

void WindowOffer::Describe(Fields<WindowOffer>& fields) {
  fields.Base<Window>()
      .Required("adsButton", &WindowOffer::adsButton)
      .Required("priceButton", &WindowOffer::priceButton)
      .Required("priceAdsPlacement", &WindowOffer::priceAdsPlacement)
      .Required("pricePlacement", &WindowOffer::pricePlacement);
}

// A subclass with an Init of its own must call this one, or its buttons do nothing. The handlers
// are virtual, so this single wiring reaches the subclass's versions.
void WindowOffer::Init() {
  Window::Init();
  OnPress(adsButton, &WindowOffer::OnAdsButtonClick, -1);
  OnPress(priceButton, &WindowOffer::OnPriceButtonClick, -1);
}

// The kind applies to the price alone; the ad's view is an ItemPriceView whatever is passed.
void WindowOffer::ShowPrices(IPrice* ads, IPrice* price, UIItemType priceKind) {
  ShowPrice(adsView, UIItemType::ItemPriceView, priceAdsPlacement, ads);
  ShowPrice(priceView, priceKind, pricePlacement, price);
}

void WindowOffer::RefuseAd(std::string_view id) {
  Log::Error("Can't ads bonus: {0}", id);
  WarnNoVideo();
}

void WindowRandomBonusMergeGame::Describe(Fields<WindowRandomBonusMergeGame>& fields) {
  using Self = WindowRandomBonusMergeGame;
  fields.Base<WindowOffer>()
      .Optional("icon", &Self::icon)
      .Optional("textInfo", &Self::textInfo)
      .Optional("textTitle", &Self::textTitle);
}

void WindowRandomBonusMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  // True means a return from another page: the record of the last showing is kept. Otherwise the
  // one passed replaces it, and if there is none, nothing below is filled.
  if (!parameters.Get<bool>()) dataRandomBonus = parameters.Get<DataRandomBonus>();
  if (!dataRandomBonus) return;
  const ReferenceRandomBonus& bonus = *dataRandomBonus->Reference();
  ShowPrices(bonus.adsPrice.get(), bonus.price.get());
  // The icon is shown or hidden by what SetSprite returns.
  SetVisible(icon, SetSprite(icon, bonus.Icon()));
  SetText(textInfo, Translate(bonus.info));
  SetText(textTitle, Translate(bonus.title));
}

void WindowRandomBonusMergeGame::OnAdsButtonClick() {
  // A false from Buy means the ad way was refused on the spot. Otherwise the rest is left to the
  // callback, which checks that the window still exists.
  if (dataRandomBonus &&
      !dataRandomBonus->Buy(payer, true, WhenAdEnds(&WindowRandomBonusMergeGame::AfterBuy))) {
    RefuseAd(dataRandomBonus->id);
  }
}

void WindowRandomBonusMergeGame::OnPriceButtonClick() {
  if (!dataRandomBonus) return;
  if (dataRandomBonus->Buy(payer, false)) return AfterBuy(false);
  Close();
  // RandomBonus is passed along as the page to come back to. The shop requests it with true on
  // closing, and AfterShow then shows the same bonus again.
  Hub::ShowPage(Page::GemShop, Page::RandomBonus);
}

void WindowRandomBonusMergeGame::AfterBuy(bool) {
  const ReferenceRandomBonus& bonus = *dataRandomBonus->Reference();
  // Queued before the window hides, so that the notice is already waiting when the hiding takes
  // place.
  QueueBonusInfo(bonus, ReferenceType::RandomBonuses, bonus.info);
  Show(false);
}

void WindowSpeedBoostMergeGame::Describe(Fields<WindowSpeedBoostMergeGame>& fields) {
  using Self = WindowSpeedBoostMergeGame;
  fields.Base<WindowOffer>()
      .Required("timeProgress", &Self::timeProgress)
      .Required("textTimer", &Self::textTimer)
      .Optional("bonusId", &Self::bonusId);
}

void WindowSpeedBoostMergeGame::Init() {
  WindowOffer::Init();
  // The lookup relies on bonusId, so the field has to be filled before Init runs.
  dataTimeBonus = GetData<DataTimeBonus>(ReferenceType::TimeBonuses, bonusId);
  Watch(dataTimeBonus, &WindowSpeedBoostMergeGame::UpdateInfo);
}

void WindowSpeedBoostMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  if (!dataTimeBonus) return;
  ShowPrices(dataTimeBonus->Reference()->adsPrice.get(), dataTimeBonus->Reference()->price.get());
  // The time left runs down without the record being changed, so watching the record alone would
  // leave the timer standing.
  WhileShown(1, &WindowSpeedBoostMergeGame::UpdateInfo);
}

std::string WindowSpeedBoostMergeGame::TimeLeft() const {
  // Time already past is negative and shows as zero: -0.4 becomes 0.
  return ToTime(std::max(dataTimeBonus->Left().current, 0.f));
}

void WindowSpeedBoostMergeGame::UpdateInfo() {
  textTimer->text = TimeLeft();
  timeProgress->fillAmount = Clamp01(dataTimeBonus->Left().Percent());
}

void WindowSpeedBoostMergeGame::OnAdsButtonClick() {
  if (!dataTimeBonus->Buy(payer, true, WhenAdEnds(&WindowSpeedBoostMergeGame::AfterBuy))) RefuseAd(bonusId);
}

void WindowSpeedBoostMergeGame::OnPriceButtonClick() {
  // When the price can't be paid the player goes to the gem shop.
  dataTimeBonus->Buy(payer, false) ? AfterBuy(true) : Hub::RequestPage(Page::GemShop);
}

void WindowSpeedBoostMergeGame::AfterBuy(bool result) {
  // An ad that did not earn the bonus announces nothing. The price way gets here only after a
  // successful purchase and passes true.
  if (!result) return;
  // An earlier notice still waiting would show an outdated time, so it is taken out before the new
  // one is queued.
  if (auto* queue = Instance<IEventsQueue>()) queue->RemoveFromQueue(Page::BonusInfo);
  QueueBonusInfo(*dataTimeBonus->Reference(), ReferenceType::TimeBonuses, TimeLeft());
}

void WindowUnitFreeUpgradeMergeGame::Describe(Fields<WindowUnitFreeUpgradeMergeGame>& fields) {
  using Self = WindowUnitFreeUpgradeMergeGame;
  fields.Base<WindowOffer>()
      .Optional("oldUnitIcon", &Self::oldUnitIcon)
      .Optional("newUnitIcon", &Self::newUnitIcon)
      .Optional("oldUnitName", &Self::oldUnitName)
      .Optional("newUnitName", &Self::newUnitName);
}

void WindowUnitFreeUpgradeMergeGame::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  dataSlot = parameters.Get<DataSlot>();
  // No slot, or a slot without a unit, leaves the window as it was.
  if (!Unit()) return;
  const ReferenceUnit& unit = *Unit()->Reference();
  ShowPrices(unit.priceLevelUpAds.get(), unit.priceLevelUpInGems.get());
  ShowUnit(&unit, oldUnitIcon, oldUnitName);
  ShowUnit(unit.LevelUpUnit(), newUnitIcon, newUnitName);
}

void WindowUnitFreeUpgradeMergeGame::AfterHide(const Parameters& parameters) {
  Window::AfterHide(parameters);
  // Unit() is asked again here, so the requirement updated belongs to the unit that the slot holds
  // at hiding, not at showing.
  if (Unit()) Unit()->Reference()->priceLevelUpAds->requirement->Update(payer);
}

// Needs a unit in the slot; both callers check that first.
bool WindowUnitFreeUpgradeMergeGame::Upgrade(bool ads) {
  if (!Unit()->LevelUp(payer, *dataSlot, ads)) return false;
  // The reference is read after the level-up, so the page presents what the slot holds now.
  Hub::RequestPage(Page::UnitFreeUpgradeWow, Unit()->Reference());
  return true;
}

void WindowUnitFreeUpgradeMergeGame::OnAdsButtonClick() {
  // Only a refused ad gets past this line: a missing unit and a successful upgrade both return.
  if (!Unit() || Upgrade(true)) return;
  Log::Error("Can't ads level up: {0}", Unit()->id);
  WarnNoVideo();
}

void WindowUnitFreeUpgradeMergeGame::OnPriceButtonClick() {
  // Unlike the other offers, a failed purchase here is only logged and does not lead to the gem
  // shop.
  if (Unit() && !Upgrade(false)) Log::Error("Can't buy level up: {0}", Unit()->id);
}

// The delay is ignored. The true tells the page returned to that it should keep its last record.
void WindowGemShop::Close(float) { Hub::RequestPage(pageOnClose, true); }

}  // namespace Qavo::Merge
