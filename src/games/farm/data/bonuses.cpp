/*
 * Keeps the grades and rows of the shop in step with what the player owns. GenerateGrades rewrites
 * the grade lists from the formulas and ends in UpdateShopList, which builds the rows anew from
 * them. Send runs both before it passes the change on, so code that alters a grade has to call
 * Send for the shop to follow. Planting in a slot leads there too, while a change of resources
 * only asks the present rows whether they have become affordable.
 */
#include "games/farm/data/bonuses.h"

#include "core/files/extract.h"
#include "core/references/lookup.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/generated_grades.h"
#include "games/farm/data/player.h"
#include "games/farm/data/shop_item_data.h"
#include "games/farm/data/slots.h"
#include "ui/hub.h"

namespace Qavo::Farm {
namespace {

bool IsOnSale(const DataBonusFarm& bonus) {
  const ReferenceBonusFarm* design = bonus.Reference();
  if (!design) return false;
  if (design->SlotAttachment()) {
    const DataSlotFarm* slot = Player::Slots()->OfGroup(design->slotGroup);
    if (!slot || !slot->IsFilled()) return false;
  }
  // A bonus that is not dynamic leaves the shop at its last grade: of four grades, 0 to 2 still
  // sell and 3 does not. The signed size turns an empty list into -1, so that nothing is on sale.
  return design->dynamic || bonus.grade < std::ssize(design->grades->items) - 1;
}

}  // namespace

void DataBonusesFarm::Extract(const Json& saved) {
  DataCollection::Extract(saved);
  if (!saved.IsObject()) return;
  bonusLevelAcceleration = Qavo::Extract<int64_t>(saved, "bonusLevelAcceleration");
  bonusLevelProfits = Qavo::Extract<int64_t>(saved, "bonusLevelProfits");
}

void DataBonusesFarm::Init() {
  DataCollection::Init();
  GetDatas(ReferenceType::Resources)->OnChangedCollection.AddOnce(this, &DataBonusesFarm::ResourcesChanged);
  for (DataSlotFarm* slot : Player::Slots()->Records())
    slot->OnPlantAdded.AddOnce(this, &DataBonusesFarm::Regenerate);
  Hub::Subscribe(this);
  // Empty slots are included this once, so that their bonuses have a grade list before the first
  // planting.
  GenerateGrades(true);
}

Json DataBonusesFarm::Serialize() const {
  Json saved = DataCollection::Serialize();
  saved.Set("bonusLevelAcceleration", bonusLevelAcceleration);
  saved.Set("bonusLevelProfits", bonusLevelProfits);
  return saved;
}

void DataBonusesFarm::Send() {
  // The rows are rebuilt first, so that whatever the base Send sets off finds the new ones.
  Regenerate();
  DataCollection::Send();
}

void DataBonusesFarm::Reaction(Message message, const Parameters&) {
  if (message == Message::NextSeason) ResetBonuses();
}

void DataBonusesFarm::GenerateGrades(bool init) {
  const ReferenceBonusesFarm& design = *Reference();
  const int ahead = design.shopItemsCount;
  const auto generate = [this](std::string_view id, auto formula) {
    const Handle<DataBonusFarm> bonus = Get(id);
    bonus->Reference()->grades->SetList(formula(bonus->grade));
  };
  generate(kProfitsBonus, [&](int64_t owned) { return GeneratedGrades::Profits(owned, ahead); });
  generate(kSeedsBonus, [](int64_t) { return GeneratedGrades::Seeds(); });
  // The index picks both the bonus id and the start value, so it also has to advance past an empty
  // slot.
  for (int index = 0; const DataSlotFarm* slot : Player::Slots()->Records()) {
    if (init || slot->IsFilled()) {
      generate(SlotProfitsId(index), [&](int64_t owned) {
        return GeneratedGrades::SlotProfits(index, design.slotProfitsStartValue.at(index), owned, ahead);
      });
    }
    ++index;
  }
  generate(kSeedsPercentBonus, [&](int64_t owned) { return GeneratedGrades::SeedsPercent(owned, ahead); });
  generate(kSeedsProfitsBonus, [&](int64_t owned) { return GeneratedGrades::SeedsProfits(owned, ahead); });
  generate(kPermanentBonus, GeneratedGrades::Permanent);

  Player::Action("actions.quickseeds")->Reference()->reward->amount = Player::Farm()->SeasonSeeds();
  Player::Action("actions.instantProfits.4hours")->Reference()->reward->amount = 0;
  UpdateShopList();
}

void DataBonusesFarm::UpdateShopList() {
  // The old rows stay alive until the end of this method, because the news test compares ids with
  // them.
  const ShopRows previous = std::exchange(shopList, {});
  for (DataBonusFarm* bonus : Records()) {
    if (!IsOnSale(*bonus)) continue;
    const auto& grades = bonus->Reference()->grades->items;
    // Position 0 is the owned grade in most lists, but the seeds list starts at level 0 whatever
    // is owned. The level test covers that: with grade 2 owned, levels 1 and 2 are passed over and
    // only 3 gets a row.
    for (size_t position = 1; position < grades.size(); ++position) {
      if (grades[position]->level > bonus->grade)
        shopList.push_back(std::make_shared<ShopItemData>(bonus, grades[position].get()));
    }
  }
  std::ranges::stable_sort(shopList, {}, [](const auto& row) { return row->price->amount; });

  // Only a row that is new and affordable counts here. One that was already listed is announced by
  // ResourcesChanged.
  const auto isNews = [&](const Shared<ShopItemData>& row) {
    return row->EnoughMoney() &&
           std::ranges::none_of(previous, [&](const auto& old) { return old->id == row->id; });
  };
  if (std::ranges::any_of(shopList, isNews)) Hub::Send(Message::ShopNotification);
}

void DataBonusesFarm::ResourcesChanged() {
  bool shopItemsChanged = false;
  // The compound assignment does not stop at the first hit, so JustGotMoney is called on each row.
  for (const auto& row : shopList) shopItemsChanged |= row->JustGotMoney();
  if (shopItemsChanged) Hub::Send(Message::ShopNotification);
}

void DataBonusesFarm::ResetBonuses() {
  const auto reset = [this](std::string_view id) {
    if (!Contains(id)) return false;
    Get(id)->grade = 0;
    return true;
  };
  for (const DataSlotFarm* slot : Player::Slots()->Records()) {
    const ReferenceSlotFarm& design = *slot->Reference();
    // The chain stops at the first bonus that the collection does not contain, and the rest of
    // that slot's bonuses are then left alone.
    if (reset(design.automationBonusID) && reset(design.profitsBonusID)) reset(design.prices20BonusID);
  }
  for (const auto id :
       {kAccelerationBonus, kProfitsBonus, kSeedsBonus, kSeedsPercentBonus, kSeedsProfitsBonus})
    reset(id);
  // Sent once after all the resets, so the grades and rows are generated a single time.
  Send();
}

}  // namespace Qavo::Farm
