#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/quest.h"

namespace Qavo {

class DataLong;
class DataTop;

// Counts every change of the ads resource.
class ReferenceQuestAds : public ReferenceQuest {
 public:
  static void Describe(Fields<ReferenceQuestAds>& fields);
  void Derive() override;

  std::string QuestType() const override { return "quest.ads"; }
  std::string Name() const override { return NameWithTarget(); }
  void Init(IPayer* payer) override;
  void Check() override;

  std::string resourceId = "resources.ads";

 private:
  Handle<DataResource> dataResource;
};

// Mirrors a long counter.
class ReferenceQuestLong : public FieldForm<ReferenceQuestLong, ReferenceQuest> {
 public:
  static void Describe(Fields<ReferenceQuestLong>& fields);
  void Derive() override;

  std::string QuestType() const override { return "quest.long"; }
  void Init(IPayer* payer) override;
  void Check() override;

  std::string longId;

 private:
  Handle<DataLong> dataLong;
};

// Mirrors the player's level. It hears of new experience before the rank system does, so it takes a new
// level at the change after the one that reached it.
class ReferenceQuestRank : public ReferenceQuest {
 public:
  std::string QuestType() const override { return "quest.rank"; }
  void Init(IPayer* payer) override;
  void Check() override;
};

// Mirrors the player's place in a top, counted from 1. The top must load before the quests.
class ReferenceQuestRating : public FieldForm<ReferenceQuestRating, ReferenceQuest> {
 public:
  static void Describe(Fields<ReferenceQuestRating>& fields);
  void Derive() override;

  std::string QuestType() const override { return "quest.rating"; }
  std::string Name() const override { return NameWithTarget(); }
  void Init(IPayer* payer) override;
  void Check() override;

  std::string topId = "tops.earnings";

 private:
  bool Reached(double amount, double target) const override { return amount <= target; }

  Handle<DataTop> dataTop;
};

}  // namespace Qavo
