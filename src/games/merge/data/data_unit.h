#pragma once

#include "core/data/data.h"
#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "games/merge/data/reference_unit.h"

namespace Qavo::Merge {

class DataSlot;

// The counts of one unit level, and its performance under the bonuses in force. The units themselves are in
// the board's cells.
class DataUnit : public FieldForm<DataUnit, DataOf<ReferenceUnit>> {
 public:
  static void Describe(Fields<DataUnit>& fields);
  int64_t Level() const { return Reference() ? Reference()->level : 0; }
  // The cells that hold this unit, boxed and sailing ones included.
  int64_t Amount() const;
  // Logs a warning and yields null at the end of the chain.
  DataUnit* NextUnit() const;
  void IncrementOwnNumber(bool merged);
  void IncrementBuyNumber();

  double CurrentEarning() const;  // gold a second
  float CurrentSpeed() const;
  // The gold earned since a UTC time stamp; nothing for one in the future. `Earning` also pays it.
  double GetEarning(double lastEarnedTS) const;
  double Earning(double lastEarnedTS);

  // Both pay and fill the cell, or answer false and change nothing. An ad is not waited for.
  bool Buy(IPayer* payer, DataSlot& slot, bool fastBuy);
  bool LevelUp(IPayer* payer, DataSlot& slot, bool ads);
  // The label of a sale on this unit. There are no sales.
  std::string Bonus() const { return {}; }

  int64_t PriceDependenceValue() const override { return buyNumber; }
  // Units as a currency: paying empties cells, in board order.
  bool CheckPay(const IPrice* price, IPayer* payer, int64_t count) const override;
  bool Pay(const IPrice* price, IPayer* payer, int64_t count) override;
  double AmountValue() const override { return static_cast<double>(Amount()); }
  // Puts ready units into free cells, or takes units away, as far as the board allows.
  void SetAmountValue(double amount) override;

  Signal<> OnMerge;  // a merge has made one
  int64_t buyNumber = 0;
  int64_t ownNumber = 0;  // made in any way
};

class DataUnits : public DataCollectionOf<DataUnit, ReferenceType::Units> {
 public:
  using DataCollection::Add;
  void Add(Shared<Data> data) override;

  Signal<> OnMerge;  // of any unit
};

// The running game's player record of a level, or null.
DataUnit* UnitRecordOfLevel(int64_t level);
// The product of the bonuses on a setting; 1 when nothing sums them up.
float BonusFactor(SettingName setting);

}  // namespace Qavo::Merge
