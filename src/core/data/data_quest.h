#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/quest.h"

namespace Qavo {

NAMED_ENUM(QuestState, Started = 0, Completed = 1, Collected = 2);

class DataQuest : public FieldForm<DataQuest, DataOf<ReferenceQuest>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataQuest>& fields);
  ReferenceQuestGrade* CurrentGrade() const;
  ReferenceQuestGrade* NextGrade() const;

  // These three run the change callback.
  void SetState(QuestState newState);
  void SetAmount(double newAmount);
  void IncrementAmount(double delta) { SetAmount(amount + delta); }

  // Pays a completed grade and starts the next, or ends the quest. False when there is nothing to collect.
  virtual bool Collect(IPayer* payer);
  void Init(IPayer* payer);

  int64_t level = 0;
  double lastAmount = 0;  // the source's value at the last check, for kinds that count differences
  double amount = 0;
  QuestState state = QuestState::Started;
  static constexpr std::tuple kCounts{&DataQuest::level};

 private:
  bool paying = false;
};

class DataQuests : public DataCollectionOf<DataQuest, ReferenceType::Quests> {
 public:
  // Also connects every quest to its source, so the sources must have loaded.
  void Load(const Json& saved) override;
};

}  // namespace Qavo
