#pragma once

#include "core/references/price_list.h"
#include "core/references/rewards.h"
#include "core/settings/clamper.h"
#include "engine/base/signal.h"

namespace Engine {
class Sprite;
}

namespace Qavo {

// A level of the player.
class IRank {
 public:
  virtual ~IRank() = default;

  virtual std::string Name() const = 0;
  virtual std::string Icon() const = 0;
  virtual Shared<Sprite> IconSprite() const = 0;
  virtual double Cost() const = 0;  // the experience that reaches the rank
  virtual int64_t Level() const = 0;
  virtual ReferencePrices* Rewards() const = 0;

  // Both are kept up by the rank system while this is the current rank.
  Signal<> OnUpdate;  // the experience has changed within the rank
  Clamper expa;       // this rank's cost, the experience, the next rank's cost
};

class ReferenceRank : public Reference, public IRank {
 public:
  static void Describe(Fields<ReferenceRank>& fields);
  // The standard cost of a level: 0, 1200, 4000, 8800, 16400...
  static double CostOfLevel(int64_t level);

  std::string Name() const override { return name; }
  std::string Icon() const override { return icon; }
  Shared<Sprite> IconSprite() const override;
  double Cost() const override { return exp; }
  int64_t Level() const override { return level; }
  // Those that give something: the universal rewards, then the slot, then the spawn.
  ReferencePrices* Rewards() const override;

  void Reward(IPayer* payer) const { Rewards()->Pay(payer); }
  // Also names the rank after its level.
  void SetLevel(int64_t newLevel);
  Shared<ReferenceRank> Clone() const { return FromDictionary<ReferenceRank>(Serialize()); }
  // The rank that would follow this one: the same rewards at 1.45 times the cost.
  Shared<ReferenceRank> Next() const;

  void Derive() override;
  Json Serialize() const override;
  // From level 2 on, the standard cost replaces the one read.
  void Deserealize(const Json& dictionary) override;

  int64_t level = 1;
  double exp = -1;
  std::vector<Shared<ReferenceRewardUniversal>> rewardResources;
  Shared<ReferencePrice> referenceRewardSpawn;  // the two are kinds that a game with a board defines
  Shared<ReferencePrice> referenceRewardSlot;

 private:
  Json SerializeRewards() const;
  void TakeReward(const Shared<ReferencePrice>& reward);

  mutable Shared<ReferencePrices> rewards;
};

// In level order: position i holds level i + 1.
class ReferenceRanks : public EditableCollectionOf<ReferenceRank, ReferenceType::Ranks> {
 public:
  void Derive() override;
};

}  // namespace Qavo
