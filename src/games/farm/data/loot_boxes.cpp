/*
 * Opens loot boxes and keeps their counts and the rising price of the single box. Opening draws
 * twice, first a tier box and then a plant from it, and broadcasts the plant without unlocking
 * anything itself. Purchases are counted apart from opening, through OneBought, which also writes
 * the new price into the offer.
 */
#include "games/farm/data/loot_boxes.h"

#include <limits>

#include "core/files/extract.h"
#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/player.h"
#include "ui/hub.h"

namespace Qavo::Farm {

void ReferenceLootBoxesFarm::Describe(Fields<ReferenceLootBoxesFarm>& fields) {
  fields.Base<ReferenceCollectionOf>().Optional("startPrice", &ReferenceLootBoxesFarm::startPrice);
}

bool DataLootBoxFarm::Buy(IPayer*, bool, PayCallback) {
  const Handle<DataLootBoxesFarm> boxes = Player::LootBoxes();
  // Only common boxes are kept in store. The count is not tested here, so a caller must make sure
  // that one is left.
  if (referenceId == kCommonBox) boxes->AddLootBoxes(-1);
  const Handle<ReferenceRewardWeight> tier = GetReward();
  const Handle<DataLootBoxFarm> tierBox = boxes->Get(tier->resourceId);
  const Handle<ReferenceRewardWeight> prize = tierBox->GetReward();
  Hub::Broadcast(Message::OpenBox, {Player::Plants()->Get(prize->resourceId)});
  return true;
}

bool DataLootBoxFarm::Reward(const IPrice*, IPayer*, int64_t count) {
  Player::LootBoxes()->AddLootBoxes(count);
  return true;
}

double DataLootBoxesFarm::CurrentPrice() const {
  // With a start price of 1000, two boxes bought make the next one cost 1000 * 3 * 3 = 9000.
  return Reference()->startPrice * std::pow(3.0, static_cast<double>(bought));
}

void DataLootBoxesFarm::UpdatePrice() const {
  Player::Action(kSingleBoxOffer)->Reference()->price->amount = CurrentPrice();
}

void DataLootBoxesFarm::OneBought(bool golden) {
  // Must come before UpdatePrice, which computes the price from this count.
  if (!golden) bought = SaturatedSum(bought, 1);
  total = SaturatedSum(total, 1);
  UpdatePrice();
  Send();
}

void DataLootBoxesFarm::AddLootBoxes(int64_t count) {
  owned = SaturatedSum(owned, count);
  total = SaturatedSum(total, count);
  Send();
}

void DataLootBoxesFarm::Describe(Fields<DataLootBoxesFarm>& fields) {
  fields.Optional("owned", &DataLootBoxesFarm::owned)
      .Optional("bought", &DataLootBoxesFarm::bought)
      .Optional("total", &DataLootBoxesFarm::total);
}

void DataLootBoxesFarm::Extract(const Json& saved) {
  DataCollection::Extract(saved);
  if (!saved.IsObject()) return;
  ReadFields(*this, saved);
  // A negative `bought` would push the price below the start price, so damaged counts are raised
  // to 0.
  for (auto [count, key] : {std::pair{&owned, "owned"}, {&bought, "bought"}, {&total, "total"}})
    *count = BringWithin<int64_t>(*count, key, 0, std::numeric_limits<int64_t>::max());
}

void DataLootBoxesFarm::Init() {
  DataCollection::Init();
  // Extract does not touch the offer, so the price for a restored count gets there through this
  // call.
  UpdatePrice();
}

Json DataLootBoxesFarm::Serialize() const {
  Json saved = DataCollection::Serialize();
  WriteFields(*this, saved);
  return saved;
}

}  // namespace Qavo::Farm
