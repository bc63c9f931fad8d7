#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/reference_collection.h"
#include "engine/scene/routine.h"

namespace Qavo::Farm {

// One level of the silo.
class ReferenceSilo : public FieldForm<ReferenceSilo, Reference> {
 public:
  static void Describe(Fields<ReferenceSilo>& fields);
  void Derive() override { DerivePrice(price, id + ".price", "silo"); }

  int64_t delta = 1;     // minutes more than the level before
  int64_t period = 1;    // the longest absence it pays for, in minutes
  bool levelUp = false;  // buying it raises the grade, which picks the picture
  Shared<ReferencePriceResource> price;
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceSilo::price)};
};

class ReferenceSilos : public EditableCollectionOf<ReferenceSilo, ReferenceType::Silos> {
 public:
  static void Describe(Fields<ReferenceSilos>& fields);
  // Picture 0 is the unopened gift; grade g has picture g + 1.
  std::string IconPath(int64_t picture) const { return siloIconsPath + "_" + std::to_string(picture); }

  std::string siloIconsPath;
};

class DataSilo : public DataOf<ReferenceSilo> {};

// The silo, which holds the garden's income of an absence of a minute or more. It notices one because it
// renews its time stamp every second while the game runs.
class DataSilos : public DataCollectionOf<DataSilo, ReferenceType::Silos> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataSilos>& fields);
  ReferenceSilos* Reference() const { return dynamic_cast<ReferenceSilos*>(DataCollection::Reference()); }
  ReferenceSilo* CurrentSilo() const { return Level(currentLevel); }
  ReferenceSilo* NextSilo() const { return Level(currentLevel + 1); }
  bool MaxLevel() const { return !NextSilo(); }

  void Receive();
  void Collect(double multiply);
  // The next level.
  void Buy(IPayer* payer);

  void Extract(const Json& saved) override;
  Json Serialize() const override;

  Signal<> OnLevelBought, OnIdle, OnCollected;
  bool siloReceived = false;
  int64_t currentGrade = 0;
  int64_t currentLevel = 0;
  double lastActiveTS = 0;  // seconds since 1970; it stands still while profit waits
  double idleProfit = 0;    // not saved: the next start works it out again

 private:
  ReferenceSilo* Level(int64_t index) const;
  void SaveTS();
  Routine Ticking();
  void Tick();
};

}  // namespace Qavo::Farm
