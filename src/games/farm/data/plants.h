#pragma once

#include "core/data/data_collection.h"
#include "core/messages/bus.h"
#include "games/farm/data/reference_plants.h"

namespace Qavo::Farm {

// The player's progress with one kind of plant. Loot boxes unlock its parts, and a full set raises its level.
class DataPlant : public DataOf<ReferencePlant> {
 public:
  // The saved fields; the names are the saves' own.
  static void Describe(Fields<DataPlant>& fields);
  bool IsGrown() const { return level >= 0; }
  int PartsCount() const;
  bool HasPart(int part) const { return unlockState >> part & 1; }
  int UnlockedParts() const;
  // It has reached a level and holds no part of the next.
  bool Completed() const { return IsGrown() && unlockState == 0; }

  void UpgradeAt(int part);
  // A missing part; 0 when there is none.
  int GetRandomUpgradable() const;

  void InitNew() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  Signal<> OnPartUnlocked, OnLevelUp;
  int level = -1;           // -1 until it is grown; at the last level a full mask stays full
  int64_t unlockState = 0;  // a bit for each part of this level
  bool unlocked = true;
  double profitsLevelBonus = 1;  // multiplies a slot's income

 private:
  void CheckLevel();
  void UpdateProfitsLevelBonus();
};

// Also keeps the two factors that every slot shares.
class DataPlants : public DataCollectionOf<DataPlant, ReferenceType::Plants>, public virtual ISubscriber {
 public:
  ReferencePlants* Reference() const { return dynamic_cast<ReferencePlants*>(DataCollection::Reference()); }
  void Init() override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Signal<> OnProfitGlobalModChanged, OnIntervalGlobalModChanged;
  double incomeProfitGlobalMod = 1;
  double incomeIntervalGlobalMod = 1;

 private:
  void UpdateProfitGlobalMod();
  void UpdateIntervalGlobalMod();
};

// The product of the bonuses that feed a setting: Earning, Weight (percent a seed) or Accelerate.
float Summary(SettingName setting);

}  // namespace Qavo::Farm
