#pragma once

#include "core/data/data.h"
#include "core/data/data_collection.h"
#include "core/references/price_kinds.h"
#include "core/settings/settings.h"

namespace Qavo::Merge {

NAMED_ENUM(RandomBonusType, Earning = 0, GoldBox = 1);

// An offer that flies by. For Earning the prices are only shown: the time bonus's own are charged.
class ReferenceRandomBonus : public Reference {
 public:
  static void Describe(Fields<ReferenceRandomBonus>& fields);

  // Queues the golden boxes, if it is of that kind.
  void Activate() const;
  void Derive() override;

  RandomBonusType bonusType = RandomBonusType::Earning;
  int64_t weight = 1;
  int64_t showTime = 15;  // seconds until its flight leaves
  Shared<RequirementUserLevel> requirement;
  Shared<ReferencePriceResource> price;
  Shared<ReferencePriceAds> adsPrice;
  std::string info = "x4";  // localization keys
  std::string title = "label_golden_box";
  Shared<Settings> settings = std::make_shared<Settings>();  // Count is the number of boxes
};

class ReferenceRandomBonuses
    : public ReferenceCollectionOf<ReferenceRandomBonus, ReferenceType::RandomBonuses> {
 public:
  static void Describe(Fields<ReferenceRandomBonuses>& fields);

  // Drawn by weight; null when there are none.
  ReferenceRandomBonus* GetBonus() const;

  Clamper period{0, 90, 120};  // the least and the most seconds between two flights
};

class DataRandomBonus : public DataOf<ReferenceRandomBonus> {
 public:
  // With `ads`, answers whether the ad was started. The bonus is given whatever the ad's result, which goes
  // to `callback`.
  bool Buy(IPayer* payer, bool ads, PayCallback callback = {});
  void AddBoughts(const std::string& priceId);

  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  std::map<std::string, int64_t> boughts;  // by price id

 private:
  bool BuySelf(IPayer* payer, bool ads, PayCallback callback);
};

class DataRandomBonuses : public DataCollectionOf<DataRandomBonus, ReferenceType::RandomBonuses> {};

}  // namespace Qavo::Merge
