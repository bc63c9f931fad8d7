/*
 * Moves a quest through its grades: a completed grade is paid by Collect, which then starts the
 * next grade or closes the quest. Changes of state and amount end in Send. Loading the whole
 * collection connects the quests to their sources after all records exist.
 */
#include "core/data/data_quest.h"

#include "core/data/profile_base.h"
#include "core/helpers/scoped_flag.h"
#include "core/references/dictionary_form.h"

namespace Qavo {

ReferenceQuestGrade* DataQuest::CurrentGrade() const {
  const auto* quest = Reference();
  return quest ? quest->grades->ByLevel(level) : nullptr;
}

ReferenceQuestGrade* DataQuest::NextGrade() const {
  const auto* quest = Reference();
  return quest ? quest->grades->After(level) : nullptr;
}

void DataQuest::SetState(QuestState newState) {
  state = newState;
  Send();
}

void DataQuest::SetAmount(double newAmount) {
  amount = newAmount;
  Send();
}

bool DataQuest::Collect(IPayer* payer) {
  const ReferenceQuestGrade* grade = CurrentGrade();
  // A listener that calls Collect during the payment gets false here, so the grade is not paid
  // twice.
  if (state != QuestState::Completed || !grade || paying) return false;
  {
    // The quest still reads as completed while its reward runs the listeners of what it gives.
    const ScopedFlag busy(paying);
    Reference()->GetReward(payer);
  }
  if (NextGrade()) {
    ++level;
    SetState(QuestState::Started);
    Reference()->Check();
  } else {
    // Progress of 12 on a last grade of 10 is set to 10. It is assigned directly, as SetState runs
    // the callback.
    amount = grade->amount;
    SetState(QuestState::Collected);
  }
  return true;
}

void DataQuest::Init(IPayer* payer) {
  if (auto* quest = Reference()) quest->Init(payer);
}

void DataQuest::Describe(Fields<DataQuest>& fields) {
  fields.Optional("amount", &DataQuest::amount)
      .Optional("lastAmount", &DataQuest::lastAmount)
      .Optional("level", &DataQuest::level)
      .Optional("state", &DataQuest::state);
}

void DataQuests::Load(const Json& saved) {
  DataCollection::Load(saved);
  for (DataQuest* quest : Records()) quest->Init(Instance<IProfileCommon>());
}

}  // namespace Qavo
