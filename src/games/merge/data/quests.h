#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/quest.h"

namespace Qavo::Merge {

// Counts merges, of any units.
class ReferenceQuestMerge : public ReferenceQuest {
 public:
  std::string QuestType() const override { return "quest.merge"; }
  std::string Name() const override { return NameWithTarget(); }
  void Init(IPayer* payer) override;

 private:
  void CountMerge();
};

// Mirrors how many units of one kind the player has had.
class ReferenceQuestUnit : public FieldForm<ReferenceQuestUnit, ReferenceQuest> {
 public:
  static void Describe(Fields<ReferenceQuestUnit>& fields);
  void Derive() override;

  std::string QuestType() const override { return "quest.unit"; }
  // With the target as {0} and the unit's level as {1}.
  std::string Name() const override;
  void Init(IPayer* payer) override;
  void Check() override;

  std::string unitId;
};

}  // namespace Qavo::Merge
