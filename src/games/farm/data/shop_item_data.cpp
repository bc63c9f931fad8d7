/*
 * Turns a bonus grade, an action or a time warp into one shop row and passes a purchase on to
 * whichever the row holds. The public constructors delegate to the private one for id, design and
 * price, then set their own handle. Affordability is read from the live resource, and the last
 * answer is kept so that a change can be noticed.
 */
#include "games/farm/data/shop_item_data.h"

#include "games/farm/data/plants.h"
#include "games/farm/data/player.h"
#include "games/farm/data/slots.h"
#include "ui/hub.h"

namespace Qavo::Farm {

// Members are initialised in the order of their declaration: price has to precede resource, which
// reads the id from it, and EnoughMoney needs both.
ShopItemData::ShopItemData(std::string rowId, Qavo::Reference* sold, Shared<ReferencePriceResource> cost)
    : id(std::move(rowId)),
      design(sold),
      price(std::move(cost)),
      resource(Player::Resource(price->resourceId)),
      enoughMoneyPrevious(EnoughMoney()) {}

ShopItemData::ShopItemData(DataBonusFarm* sold, ReferenceBonusGrade* soldGrade)
    : ShopItemData(sold->referenceId + "_" + soldGrade->id, sold->Reference(), soldGrade->price) {
  bonus = sold;
  grade = SharedFrom(soldGrade);
  if (!sold->Reference()->SlotAttachment()) return;
  // An empty slot leaves `plant` unset, and Icon then returns the design's icon even if that is
  // empty.
  if (const DataSlotFarm* slot = Player::Slots()->OfGroup(sold->Reference()->slotGroup))
    plant = slot->Plant();
}

ShopItemData::ShopItemData(DataAction* sold)
    : ShopItemData("action_" + sold->referenceId, sold->Reference(), sold->Reference()->price) {
  action = sold;
}

ShopItemData::ShopItemData(DataTimeWarp* sold)
    : ShopItemData("timeWarp_" + sold->referenceId, sold->Reference(), sold->Reference()->price) {
  timeWarp = sold;
}

std::string ShopItemData::Icon() const {
  return design->icon.empty() && plant ? plant->Reference()->icon : design->icon;
}

bool ShopItemData::JustGotMoney() {
  // With a price of 100 and balances of 90, 120 and 130, successive calls give false, true and
  // false. A row that is affordable when built reports nothing until a call has seen the balance
  // below the price.
  const bool enough = EnoughMoney();
  return !std::exchange(enoughMoneyPrevious, enough) && enough;
}

bool ShopItemData::AFarmhandWorks() {
  return std::ranges::any_of(Player::Slots()->Filled(), [](const DataSlotFarm* slot) {
    const DataBonusFarm* farmhand = Player::Bonuses()->Get(slot->Reference()->automationBonusID);
    return farmhand && farmhand->grade >= 1;
  });
}

bool ShopItemData::Buy(IPayer* payer, bool confirmed) {
  const auto self = SharedFrom(this);  // the purchase replaces the list that holds this row
  // This is checked before the confirmation, so a time warp with no farmhand at work does not open
  // that page.
  if (WaitsForAFarmhand()) return false;
  if (!confirmed && ResourceID() == kGems) {
    Hub::RequestPage(Page::PurchaseConfirm, Page::Shop, this);
    return false;
  }
  if (bonus) return bonus->Buy(payer);
  return action ? action->Buy(payer) : timeWarp->Buy(payer);
}

}  // namespace Qavo::Farm
