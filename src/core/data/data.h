#pragma once

#include "core/references/reference.h"
#include "core/settings/setting_name.h"
#include "engine/base/signal.h"

namespace Qavo {

class DataCollection;
class IPayer;
class IPrice;

// What the player owns or has achieved of one design record. A change that should be saved and shown ends
// with `Send`; writing a field alone does neither.
class Data : public SharedObject {
 public:
  // The design record of `referenceId`. Logs an error and yields null when it is gone.
  ReferenceBase* Reference() const;

  void Send() { OnChangedItem(); }
  virtual void Reset() { Send(); }

  virtual double AmountValue() const { return 0; }
  virtual void SetAmountValue(double) {}
  virtual float GetBonus(SettingName) const { return 0; }
  // What leaderboards rank by. The base keeps it for this run only.
  virtual double Score() const { return runningScore; }
  virtual void SetScore(double score) { runningScore = score; }
  // The count that dependent prices grow with.
  virtual int64_t PriceDependenceValue() const { return 0; }

  virtual Json Serialize() const;
  virtual void Deserealize(const Json& dictionary);

  // A record is made in one of two ways: for a reference that had none, with its ids already set, or from
  // a saved element.
  virtual void InitNew() {}
  virtual void InitSaved(const Json& dictionary) { Deserealize(dictionary); }

  // How prices and rewards test, take and give; kinds that hold an amount override them.
  virtual int64_t GetMaximumCount(const IPrice*, IPayer*) const { return 0; }
  virtual bool CheckPay(const IPrice*, IPayer*, int64_t) const { return true; }
  virtual bool Pay(const IPrice*, IPayer*, int64_t) { return true; }
  virtual bool Reward(const IPrice*, IPayer*, int64_t) { return true; }

  Signal<> OnChangedItem;  // the collection hears first, so it is marked before any view runs
  std::string id;          // unique in the collection
  std::string referenceId;
  ReferenceType referenceType = ReferenceType::None;

 protected:
  // Has the record saved at the next autosave without refreshing any view.
  void MarkUnsaved();

 private:
  friend class DataCollection;

  Handle<DataCollection> collection;
  mutable Handle<ReferenceBase> reference;
  double runningScore = 0;
};

// For saved counts, which a damaged file can put anywhere: stops at the limits of the type.
int64_t SaturatedSum(int64_t left, int64_t right);

// Gives a record kind its typed `Reference()`:
//   class DataCube : public DataOf<ReferenceCube> { ... };
//   class DataBonusFarm : public DataOf<ReferenceBonusFarm, DataPermanentBonus> { ... };
template <class R, class Base = Data>
class DataOf : public Base {
 public:
  R* Reference() const { return dynamic_cast<R*>(Data::Reference()); }
};

}  // namespace Qavo
