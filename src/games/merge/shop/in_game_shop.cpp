/*
 * Turns ItemShopBuy messages from the hub into purchases. Reaction picks one of three Buy methods
 * by reference type; each looks up the record by id and leaves the payment to the record's own
 * Buy. The sound and any follow-up page come only after that call succeeds, while a failure is
 * logged and ends the method.
 */
#include "games/merge/shop/in_game_shop.h"

#include "core/data/data_bonuses.h"
#include "core/data/data_offers.h"
#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/references/lookup.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/pacing.h"
#include "ui/click_sound.h"
#include "ui/hub.h"

namespace Qavo::Merge {
namespace {

// With a maxUnitLevel of 20, units from level 15 up are close enough.
constexpr int64_t kUpgradeReach = 5;  // levels below the highest

}  // namespace

void InGameShopMergeGames::Describe(Fields<InGameShopMergeGames>& fields) {
  fields.Optional("soundUnitFastBuy", &InGameShopMergeGames::soundUnitFastBuy);
}

void InGameShopMergeGames::Start() {
  Registry::AddSubscriber(StaticType::ProfileCommon, this);
  Hub::Subscribe(this);
}

void InGameShopMergeGames::Reaction(Message message, const Parameters& parameters) {
  // Stays set once the profile has loaded. Purchases that arrive earlier are dropped, not queued.
  if (message == Message::ProfileLoaded) profileLoaded = true;
  if (message != Message::ItemShopBuy || !profileLoaded) return;
  const std::string id = parameters.Get<std::string>();
  switch (parameters.Get<ReferenceType>()) {
    // None shares the branch of Units, so a message with that type buys a unit.
    case ReferenceType::None:
    case ReferenceType::Units: return BuyUnit(id, parameters.Get<bool>());
    case ReferenceType::PermatentBonuses: return BuyPermanentBonus(id);
    case ReferenceType::TimeWarps: return BuyTimeWarp(id);
    default: return;
  }
}

void InGameShopMergeGames::BuyUnit(const std::string& id, bool fastBuy) {
  // The slot is looked up before the unit is charged, so a full board costs the player nothing.
  DataSlot* slot = Board()->GetFree();
  if (!slot) return Log::Error("Can't get free slot!");
  auto* unit = GetData<DataUnit>(ReferenceType::Units, id);
  if (!unit || !unit->Buy(payer, *slot, fastBuy)) return Log::Error("Can't buy unit!");
  // The page gets the slot that the unit was just bought into. A fast purchase skips the offer.
  if (!fastBuy && DeservesUpgrade(*unit->Reference())) Hub::RequestPage(Page::UnitFreeUpgrade, slot);
  PlaySound(soundUnitFastBuy);
}

bool InGameShopMergeGames::DeservesUpgrade(const ReferenceUnit& unit) const {
  // Without current settings the && stops at pace, so levelCheck is false and the null pointer is
  // not read. The three conditions are worked out separately so that the log shows each result,
  // not just the first that failed.
  const ReferenceSettingsUnitLevel* pace = ReferenceSettingsLevelHelper::CurrentSettings();
  const bool levelCheck =
      pace && unit.level >= pace->maxUnitLevel - kUpgradeReach && unit.requirementGoldPrice->Check(payer);
  const bool levelUpUnit = unit.LevelUpUnit() != nullptr;
  const bool levelUpPrice = unit.priceLevelUpAds->Check(payer);
  Log::Info("levelCheck: {0}; levelUpUnit: {1}; levelUpPrice: {2}", ToText(levelCheck), ToText(levelUpUnit),
            ToText(levelUpPrice));
  return levelCheck && levelUpUnit && levelUpPrice;
}

void InGameShopMergeGames::BuyPermanentBonus(const std::string& id) {
  auto* bonus = GetData<DataPermanentBonus>(ReferenceType::PermatentBonuses, id);
  if (!bonus || !bonus->Buy(payer)) return Log::Error("Can't buy dataPermanentBonus: {0}", id);
  // Built after Buy, so CurrentGrade is read from the record as the purchase left it.
  const auto news = std::make_shared<ReferencePriceResource>();
  news->resourceType = ReferenceType::PermatentBonuses;
  news->resourceId = id;
  news->icon = bonus->CurrentGrade()->Icon();
  news->textRight = bonus->CurrentGrade()->Description();
  Hub::QueuePage(Page::Congratulation, {news});
  PlaySound(soundUnitFastBuy);
}

void InGameShopMergeGames::BuyTimeWarp(const std::string& id) {
  auto* warp = GetData<DataTimeWarp>(ReferenceType::TimeWarps, id);
  if (!warp || !warp->Buy(payer)) return Log::Error("Can't buy dataTimeWarp: {0}", id);
  PlaySound(soundUnitFastBuy);
}

}  // namespace Qavo::Merge
