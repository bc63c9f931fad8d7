#pragma once

#include "core/data/data_offers.h"
#include "core/data/data_values.h"
#include "games/farm/data/bonuses.h"

namespace Qavo::Farm {

class DataPlant;

// One offer of the shop: a grade of a bonus, an action or a time warp. Exactly one of the three is set.
class ShopItemData : public SharedObject {
 public:
  ShopItemData(DataBonusFarm* sold, ReferenceBonusGrade* soldGrade);
  explicit ShopItemData(DataAction* sold);
  explicit ShopItemData(DataTimeWarp* sold);

  const std::string& ResourceID() const { return price->resourceId; }
  std::string Icon() const;
  // Without discounts.
  bool EnoughMoney() const { return price->amount <= resource->value; }
  // True once each time it has become affordable.
  bool JustGotMoney();

  // A time warp speeds up farmhands only: with none at work it would take the gems and give nothing.
  bool WaitsForAFarmhand() const { return timeWarp && !AFarmhandWorks(); }
  // On a planted bed. It is read from the bonuses, which the beds follow only after the change is reported.
  static bool AFarmhandWorks();
  // Whether it was paid. A price in gems that is not `confirmed` only opens the confirmation; a row that
  // waits for a farmhand takes nothing.
  bool Buy(IPayer* payer, bool confirmed);

  Handle<DataBonusFarm> bonus;
  Shared<ReferenceBonusGrade> grade;
  Handle<DataPlant> plant;  // what grows in the slot that the bonus belongs to
  Handle<DataAction> action;
  Handle<DataTimeWarp> timeWarp;

  std::string id;
  Handle<Qavo::Reference> design;  // of what is sold; its name key has "title" and "text" siblings
  Shared<ReferencePriceResource> price;
  Handle<DataResource> resource;

 private:
  ShopItemData(std::string rowId, Qavo::Reference* sold, Shared<ReferencePriceResource> cost);

  bool enoughMoneyPrevious = false;
};

}  // namespace Qavo::Farm
