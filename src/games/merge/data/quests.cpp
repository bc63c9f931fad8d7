/*
 * Feeds quest progress from the units in two ways: the merge quest adds 1 for each merge signal,
 * while the unit quest copies the unit's own count.
 */
#include "games/merge/data/quests.h"

#include "core/data/data_quest.h"
#include "core/files/extract.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/references/lookup.h"
#include "core/references/named_records.h"
#include "games/merge/data/data_unit.h"

namespace Qavo::Merge {

void ReferenceQuestMerge::Init(IPayer* payer) {
  if (auto* units = GetDatas<DataUnits>(ReferenceType::Units)) {
    // AddOnce keeps a repeated Init from counting each merge twice.
    units->OnMerge.AddOnce(this, &ReferenceQuestMerge::CountMerge);
  }
  ReferenceQuest::Init(payer);
}

// Apart from Check, which also runs when a grade is collected.
void ReferenceQuestMerge::CountMerge() {
  if (DataQuest* record = Data()) record->IncrementAmount(1);
  Check();
}

void ReferenceQuestUnit::Describe(Fields<ReferenceQuestUnit>& fields) {
  fields.Base<ReferenceQuest>().Required("unitId", &ReferenceQuestUnit::unitId);
}

void ReferenceQuestUnit::Derive() {
  ReferenceQuest::Derive();
  NamedRecords::Note(ReferenceType::Units, unitId, id + ".unitId");
}

std::string ReferenceQuestUnit::Name() const {
  const ReferenceQuestGrade* grade = CurrentGrade();
  const auto* unit = GetRef<ReferenceUnit>(ReferenceType::Units, unitId);
  // Without a current grade or a known unit there is nothing to fill in, so the bare name is
  // given.
  return grade && unit ? Translate(name, ToText(grade->amount), unit->level) : name;
}

void ReferenceQuestUnit::Init(IPayer* payer) {
  Follow(GetData(ReferenceType::Units, unitId));
  // Takes in the units made before the quest began to follow the record.
  Check();
  ReferenceQuest::Init(payer);
}

void ReferenceQuestUnit::Check() {
  const auto* unit = GetData<DataUnit>(ReferenceType::Units, unitId);
  // Set, not added, so any number of calls gives the same progress.
  if (DataQuest* record = Data(); record && unit) record->SetAmount(static_cast<double>(unit->ownNumber));
  ReferenceQuest::Check();
}

}  // namespace Qavo::Merge
