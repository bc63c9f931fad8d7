/*
 * Stores amounts, texts, flags and whole numbers as records that start from their design defaults.
 * Set and Increment change a value and then call Send, while InitNew and Deserealize write the
 * fields directly, apart from the clearing of a long. A resource also serves as a currency: its
 * price checks and payments work on the same value. Texts and longs write their own JSON, so that
 * a null in the save stays apart from an empty text.
 */
#include "core/data/data_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "engine/content/fields.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "core/references/price.h"
#include "engine/base/log.h"

namespace Qavo {

namespace {

// Whether the key holds text, as against null, something else or nothing.
bool HoldsText(const Json& dictionary, std::string_view key) {
  const Json* value = dictionary.Find(key);
  return value && value->IsString();
}

}  // namespace

void DataResource::Store(double amount) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Tested first, because std::clamp lets a NaN through. The old value then stays.
  if (std::isnan(amount)) {
    Log::Error("'{}' was given an amount that is not a number", referenceId);
  } else {
    value = std::clamp(amount, -kLargest, kLargest);
  }
}

void DataResource::Set(double amount) {
  Store(amount);
  Send();
}

void DataResource::Increment(double delta) {
  Store(value + delta);
  // From value 50 and score 80, a gain of 20 gives 70 and 100; spending 30 from there gives 40 and
  // leaves the score at 100.
  SetScore(std::max(delta > 0 ? Score() + delta : Score(), value));
  Send();
}

// A price does not fall as the count grows, so the last payable count can be found by doubling and halving.
int64_t DataResource::GetMaximumCount(const IPrice* price, IPayer* payer) const {
  int64_t payable = 0;
  int64_t refused = 1;
  // If 5 can be paid, 1, 2 and 4 pass and 8 fails; halving then tries 6 and 5 and returns 5.
  while (refused <= kMaximumCount && CheckPay(price, payer, refused))
    payable = std::exchange(refused, refused * 2);
  // When 8192 still passes, refused is 16384; lowering it to 10001 keeps the answer within the
  // limit.
  refused = std::min(refused, kMaximumCount + 1);
  while (refused - payable > 1) {
    const int64_t middle = (payable + refused) / 2;
    (CheckPay(price, payer, middle) ? payable : refused) = middle;
  }
  return payable;
}

bool DataResource::CheckPay(const IPrice* price, IPayer* payer, int64_t count) const {
  return value >= price->GetAmount(payer, count);
}

bool DataResource::Pay(const IPrice* price, IPayer* payer, int64_t count) {
  // The balance is not tested here, so CheckPay has to come first.
  Increment(-price->GetAmount(payer, count));
  return true;
}

bool DataResource::Reward(const IPrice* price, IPayer* payer, int64_t) {
  Increment(price->GetAmount(payer));
  return true;
}

void DataResource::InitNew() {
  if (const auto* design = Reference()) value = static_cast<double>(design->defaultValue);
}

void DataResource::Describe(Fields<DataResource>& fields) { fields.Optional("value", &DataResource::value); }

void DataString::Set(std::string text) {
  value = std::move(text);
  storedAsNull = false;
  Send();
}

std::string DataString::Shown() const {
  if (!Reference() || value != Reference()->defaultValue) return value;
  const std::string key = referenceId + ".default";
  std::string text = Translate(key);
  // Getting the key back means there is no translation.
  return text == key ? value : text;
}

void DataString::InitNew() {
  if (const auto* design = Reference()) value = design->defaultValue;
  // With the time added the name differs from the default, so Shown returns it untranslated.
  if (value == "Player") value += "_" + ToText(CurrentTime());
}

Json DataString::Serialize() const {
  Json dictionary = Data::Serialize();
  // A save that held no text is written back as null until Set is called.
  dictionary.Set("value", storedAsNull && value.empty() ? Json() : Json(value));
  return dictionary;
}

void DataString::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  value = Extract<std::string>(dictionary, "value");
  storedAsNull = !HoldsText(dictionary, "value");
}

void DataBool::Set(bool flag) {
  value = flag;
  Send();
}

void DataBool::InitNew() {
  if (const auto* design = Reference()) value = design->defaultValue;
}

void DataBool::Describe(Fields<DataBool>& fields) { fields.Optional("value", &DataBool::value); }

void DataLong::Set(int64_t number) {
  value = number;
  Send();
}

void DataLong::Increment(int64_t delta) { Set(SaturatedSum(value, delta)); }

std::string DataLong::GetText() const {
  const auto* design = Reference();
  return design ? Translate(design->description, value, design->maxValue) : "";
}

void DataLong::Reset() {
  const auto* design = Reference();
  Set(design ? design->defaultValue : 0);
}

void DataLong::SetScore(double score) { value = TruncateToLong(score); }

bool DataLong::Reward(const IPrice* price, IPayer* payer, int64_t) {
  Increment(TruncateToLong(price->GetAmount(payer)));
  return true;
}

void DataLong::InitNew() {
  const auto* design = Reference();
  if (!design) return;
  value = design->defaultValue;
  // A new record takes the current version, so loading it later does not clear it.
  clearVersion = design->clearVersion;
}

Json DataLong::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("value", value);
  dictionary.Set("clearVersion", clearVersion ? Json(*clearVersion) : Json());
  return dictionary;
}

void DataLong::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  value = Extract<int64_t>(dictionary, "value");
  clearVersion = Extract<std::string>(dictionary, "clearVersion");
  if (!HoldsText(dictionary, "clearVersion")) clearVersion.reset();

  const auto* design = Reference();
  if (!design || design->clearVersion.empty() || design->clearVersion == clearVersion) return;
  // Stored before Reset, whose Send may lead a listener to save the record. With version 2 in the
  // design, a save that holds version 1 or null ends up here.
  clearVersion = design->clearVersion;
  Log::Warning("{0} clear in version {1}", referenceId, *clearVersion);
  Reset();
}

}  // namespace Qavo
