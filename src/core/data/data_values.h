#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/reference_values.h"

// The plain values that every game keeps. `Set` and `Increment` run the change callback.
namespace Qavo {

// A currency, a count or a time stamp.
class DataResource : public FieldForm<DataResource, DataOf<ReferenceResource>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataResource>& fields);
  // The most that `GetMaximumCount` answers, for prices that never outgrow the player's means.
  static constexpr int64_t kMaximumCount = 10000;

  // An amount that is not a number is refused, and an infinite one stops at the largest double.
  void Set(double amount);
  // Gains also raise the score, which is never left below the value.
  void Increment(double delta);

  double AmountValue() const override { return value; }
  int64_t GetMaximumCount(const IPrice* price, IPayer* payer) const override;
  bool CheckPay(const IPrice* price, IPayer* payer, int64_t count) const override;
  bool Pay(const IPrice* price, IPayer* payer, int64_t count) override;
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

  void InitNew() override;

  double value = 0;

 private:
  void Store(double amount);
};

class DataString : public DataOf<ReferenceString> {
 public:
  void Set(std::string text);
  // What a screen shows: while the record holds its design default, the text of the key made of its id and
  // ".default" in the player's language, where there is one; else the value.
  std::string Shown() const;

  void InitNew() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  std::string value;

 private:
  bool storedAsNull = false;
};

class DataBool : public FieldForm<DataBool, DataOf<ReferenceBool>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataBool>& fields);
  void Set(bool flag);

  void InitNew() override;

  bool value = false;
};

class DataLong : public DataOf<ReferenceLong> {
 public:
  void Set(int64_t number);
  void Increment(int64_t delta);
  // The reference's description, translated and filled in.
  std::string GetText() const;

  void Reset() override;
  double AmountValue() const override { return static_cast<double>(value); }
  double Score() const override { return AmountValue(); }
  void SetScore(double score) override;
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

  void InitNew() override;
  Json Serialize() const override;
  // Starts again from the default when the reference has a clear version other than the saved one.
  void Deserealize(const Json& dictionary) override;

  int64_t value = 0;
  std::optional<std::string> clearVersion;
};

class DataResources : public DataCollectionOf<DataResource, ReferenceType::Resources> {
 public:
  ReferenceResources* Reference() const {
    return dynamic_cast<ReferenceResources*>(DataCollection::Reference());
  }
};
class DataStrings : public DataCollectionOf<DataString, ReferenceType::Strings> {};
class DataBools : public DataCollectionOf<DataBool, ReferenceType::Bools> {};
class DataLongs : public DataCollectionOf<DataLong, ReferenceType::Longs> {};

}  // namespace Qavo
