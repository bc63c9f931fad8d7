/*
 * Implements two kinds of bonus: one grows by grades and stays, the other runs until a timestamp.
 * Buying or rewarding changes `grade` or `endTS` and then calls Send, which tells the listeners.
 * GetBonus reads the setting from the current grade, or from the timed bonus while it runs.
 */
#include "core/data/data_bonuses.h"

#include <algorithm>

#include "core/formats/number_format.h"
#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

namespace {

Clamper Duration(const ReferenceTimeBonus* bonus) {
  return bonus ? *bonus->settings->Get(SettingName::Duration) : Clamper::Zero();
}

}  // namespace

ReferenceBonusGrade* DataPermanentBonus::CurrentGrade() const {
  const auto* bonus = Reference();
  ReferenceBonusGrade* current = bonus ? bonus->grades->ByLevel(grade) : nullptr;
  if (!current)
    Log::Error("Try to get empty Grade with key {} from ReferenceBonusGrade {}", grade, referenceId);
  return current;
}

ReferenceBonusGrade* DataPermanentBonus::NextGrade() const {
  const auto* bonus = Reference();
  return bonus ? bonus->grades->After(grade) : nullptr;
}

bool DataPermanentBonus::Buy(IPayer* payer) {
  const ReferenceBonusGrade* next = NextGrade();
  // Payment comes last among the checks, so nothing is taken when there is no next grade, and a
  // refused payment leaves the grade alone.
  if (!next || !next->price || !next->price->Pay(payer)) return false;
  ++grade;
  Send();
  return true;
}

float DataPermanentBonus::GetBonus(SettingName settingName) const {
  const ReferenceBonusGrade* current = CurrentGrade();
  return current ? current->settings->Get(settingName)->current : 0;
}

bool DataPermanentBonus::Reward(const IPrice* price, IPayer* payer, int64_t) {
  // The price's amount is a number of grades: 2 on grade 3 gives 5.
  grade = SaturatedSum(grade, TruncateToLong(price->GetAmount(payer)));
  Send();
  return true;
}

void DataPermanentBonus::Describe(Fields<DataPermanentBonus>& fields) {
  fields.Optional("grade", &DataPermanentBonus::grade);
}

bool DataTimeBonus::Activate() {
  Log::Info("{0} activate!", referenceId);
  const Clamper duration = Duration(Reference());
  const double now = CurrentTime();
  // Running time is extended, expired time starts from now, and the total is capped. With current
  // 60 and max 100, activation at 1000 ends at 1060; another at 1010 would reach 1120 but stops at
  // 1110.
  endTS = std::min(std::max(endTS, now) + duration.current, now + duration.max);
  Send();
  return true;
}

Clamper DataTimeBonus::Left() const {
  // Subtracted as doubles and narrowed afterwards, because a float would round large timestamps.
  return {static_cast<float>(endTS - CurrentTime()), Duration(Reference()).max};
}

bool DataTimeBonus::Buy(IPayer* payer, bool ads, PayCallback onAdResult) {
  callback = std::move(onAdResult);
  const auto* bonus = Reference();
  if (!bonus) return false;
  if (!ads) return bonus->price && bonus->price->Pay(payer) && Activate();
  // The result may arrive after this record is gone, so the callback holds a handle and checks it.
  return bonus->adsPrice && bonus->adsPrice->Pay(payer, [self = Handle(this)](bool result) {
    if (!self) return;
    self->Activate();
    // Called through a local copy, so the buyer may start another Buy, which replaces `callback`.
    if (const PayCallback buyer = self->callback) buyer(result);
  });
}

float DataTimeBonus::GetBonus(SettingName settingName) const {
  const auto* bonus = Reference();
  return bonus && endTS >= CurrentTime() ? bonus->settings->Get(settingName)->current : 0;
}

bool DataTimeBonus::Reward(const IPrice*, IPayer*, int64_t) { return Activate(); }

void DataTimeBonus::Describe(Fields<DataTimeBonus>& fields) {
  fields.Optional("endTS", &DataTimeBonus::endTS);
}

}  // namespace Qavo
