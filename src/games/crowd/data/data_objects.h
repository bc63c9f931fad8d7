#pragma once

#include "core/references/dictionary_form.h"
#include "games/crowd/data/data_selectable.h"
#include "games/crowd/data/reference_objects.h"

namespace Qavo {
class DataLong;
}

namespace Qavo::Crowd {

// The player's standing with one skin or effect.
class DataObjectCrowd
    : public FieldForm<DataObjectCrowd, DataOf<ReferenceObjectCrowd, DataSelectableObject>> {
 public:
  static void Describe(Fields<DataObjectCrowd>& fields);

  // Whether the player may wear it: bought, or free of price and of an unmet quest.
  bool Available(IPayer* payer) const;
  // These make it bought and current, and leave the group's other current record as it is.
  bool Buy(IPayer* payer);
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;
  void SetShow(bool value);

  bool show = false;  // its unlocking has been announced
  bool bought = false;
};

class DataUnitCrowd : public DataOf<ReferenceUnitCrowd, DataObjectCrowd> {};
class DataEffectCrowd : public DataOf<ReferenceEffectCrowd, DataObjectCrowd> {};

class DataObjectsCrowd
    : public DataCollectionOf<DataObjectCrowd, ReferenceType::Selectable, DataSelectableObjects> {
 public:
  // Last record first.
  std::vector<DataObjectCrowd*> GetItems(ObjectGroup group) const;
  DataObjectCrowd* GetCurrent(ObjectGroup group) const;
  // Leaves it the only current one of its group.
  void SetCurrent(const DataObjectCrowd* chosen);
};

class DataUnitsCrowd : public DataCollectionOf<DataUnitCrowd, ReferenceType::Units, DataObjectsCrowd> {
 public:
  DataUnitCrowd* Current() const { return static_cast<DataUnitCrowd*>(DataObjectsCrowd::Current()); }
  DataUnitCrowd* GetRandom(const std::vector<const Data*>& excluded = {}) const {
    return static_cast<DataUnitCrowd*>(DataObjectsCrowd::GetRandom(excluded));
  }
  DataUnitCrowd* Neutral() const;

 private:
  mutable Handle<DataUnitCrowd> neutral;
};

class DataEffectsCrowd : public DataCollectionOf<DataEffectCrowd, ReferenceType::Effects, DataObjectsCrowd> {
 public:
  DataEffectCrowd* GetCurrent(ObjectGroup group) const {
    return static_cast<DataEffectCrowd*>(DataObjectsCrowd::GetCurrent(group));
  }
};

// A statuette: the skin it shows, and the counter that collecting it raises.
struct DataUnitGift {
  static void Describe(Fields<DataUnitGift>& fields);

  // Null for an id that no record has.
  DataLong* Counter() const;
  DataUnitCrowd* DataUnit() const;

  std::string dataLongId, dataUnitId;
};

}  // namespace Qavo::Crowd
