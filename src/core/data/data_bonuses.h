#pragma once

#include "core/data/data_collection.h"
#include "core/references/bonuses.h"

namespace Qavo {

class DataPermanentBonus : public DataOf<ReferencePermanentBonus> {
 public:
  // Logs an error and yields null when the design has no grade of the owned level.
  ReferenceBonusGrade* CurrentGrade() const;
  ReferenceBonusGrade* NextGrade() const;
  // Pays for the next grade and takes it.
  bool Buy(IPayer* payer);

  float GetBonus(SettingName settingName) const override;
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  int64_t grade = 0;
};

class DataTimeBonus : public DataOf<ReferenceTimeBonus> {
 public:
  // Adds one duration to what is left, up to the cap.
  bool Activate();
  // Current is the seconds left, negative once ended; the maximum is the cap.
  Clamper Left() const;
  // With `ads`, returns whether the ad was started; the bonus then activates whatever the ad's result, and
  // `onAdResult` is told that result. Without, the callback is not used.
  bool Buy(IPayer* payer, bool ads, PayCallback onAdResult = {});

  float GetBonus(SettingName settingName) const override;
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;
  void InitSaved(const Json& dictionary) override;
  Json Serialize() const override;

  double endTS = 0;  // seconds since 1970

 private:
  PayCallback callback;
};

class DataTimeBonusClass : public DataOf<ReferenceTimeBonusClass, DataTimeBonus> {};

class DataPermanentBonuses : public DataCollectionOf<DataPermanentBonus, ReferenceType::PermatentBonuses> {};
class DataTimeBonuses : public DataCollectionOf<DataTimeBonus, ReferenceType::TimeBonuses> {};

}  // namespace Qavo
