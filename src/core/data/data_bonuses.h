#pragma once

#include "core/data/data_collection.h"
#include "core/references/bonuses.h"
#include "core/references/dictionary_form.h"

namespace Qavo {

class DataPermanentBonus : public FieldForm<DataPermanentBonus, DataOf<ReferencePermanentBonus>> {
 public:
  static void Describe(Fields<DataPermanentBonus>& fields);
  // Logs an error and yields null when the design has no grade of the owned level.
  ReferenceBonusGrade* CurrentGrade() const;
  ReferenceBonusGrade* NextGrade() const;
  // Pays for the next grade and takes it.
  bool Buy(IPayer* payer);

  float GetBonus(SettingName settingName) const override;
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

  int64_t grade = 0;
  static constexpr std::tuple kCounts{&DataPermanentBonus::grade};
};

class DataTimeBonus : public FieldForm<DataTimeBonus, DataOf<ReferenceTimeBonus>> {
 public:
  static void Describe(Fields<DataTimeBonus>& fields);
  // Adds one duration to what is left, up to the cap.
  bool Activate();
  // Current is the seconds left, negative once ended; the maximum is the cap.
  Clamper Left() const;
  // With `ads`, returns whether the ad was started; the bonus then activates whatever the ad's result, and
  // `onAdResult` is told that result. Without, the callback is not used.
  bool Buy(IPayer* payer, bool ads, PayCallback onAdResult = {});

  float GetBonus(SettingName settingName) const override;
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

  double endTS = 0;  // seconds since 1970

 private:
  PayCallback callback;
};

class DataTimeBonusClass : public DataOf<ReferenceTimeBonusClass, DataTimeBonus> {};

class DataPermanentBonuses : public DataCollectionOf<DataPermanentBonus, ReferenceType::PermatentBonuses> {};
class DataTimeBonuses : public DataCollectionOf<DataTimeBonus, ReferenceType::TimeBonuses> {};

}  // namespace Qavo
