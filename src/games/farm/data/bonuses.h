#pragma once

#include "core/data/data_bonuses.h"
#include "core/messages/bus.h"
#include "games/farm/data/reference_bonuses.h"

namespace Qavo::Farm {

class ShopItemData;
using ShopRows = std::vector<Shared<ShopItemData>>;

class DataBonusFarm : public DataOf<ReferenceBonusFarm, DataPermanentBonus> {};

// The shop's bonuses. Every change replaces the generated grades and all the rows, so whoever uses one across
// a purchase must share it. Sends ShopNotification when a row becomes affordable.
class DataBonusesFarm
    : public DataCollectionOf<DataBonusFarm, ReferenceType::PermatentBonuses, DataPermanentBonuses>,
      public virtual ISubscriber {
 public:
  ReferenceBonusesFarm* Reference() const {
    return dynamic_cast<ReferenceBonusesFarm*>(DataCollection::Reference());
  }
  std::string Description() const override { return "DataBonusesFarm"; }

  void Extract(const Json& saved) override;
  void Init() override;
  Json Serialize() const override;
  void Send() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Without `init`, the grades of empty slots are left as they are.
  void GenerateGrades(bool init);
  // All but the permanent multiplier fall back to grade 0.
  void ResetBonuses();

  ShopRows shopList;  // every grade that is still to be bought, the cheapest first
  int64_t bonusLevelAcceleration = 0;
  int64_t bonusLevelProfits = 0;

 private:
  void Regenerate() { GenerateGrades(false); }
  void UpdateShopList();
  void ResourcesChanged();
};

}  // namespace Qavo::Farm
