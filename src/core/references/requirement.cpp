/*
 * Works out whether the player meets a condition and how far along they are. Timed and quest
 * conditions read a live player record through a cached handle, while the rank condition asks the
 * rank system each time. `Check` decides, and `Text`, `Count` and `Percent` only report. An owner
 * calls `DeriveRequirement` so that the record ids in a nested condition are noted for the later
 * check.
 */
#include "core/references/requirement.h"

#include "core/data/data_quest.h"
#include "core/data/data_values.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/formats/time_format.h"
#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "core/references/named_records.h"
#include "core/references/rank_system.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void Requirement::Describe(Fields<Requirement>& fields) {
  fields.Base<ReferenceIcon>().Optional("description", &Requirement::description);
}

Json Requirement::Serialize() const {
  Json dictionary = ReferenceIcon::Serialize();
  dictionary.Set("type", EnumNumber(ReferenceType::Requirement));
  // Comes from the virtual `RequirementType`, so each kind writes its own tag, such as
  // "requirement.quest".
  dictionary.Set("requirementType", RequirementType());
  return dictionary;
}

void RequirementTimeResource::Describe(Fields<RequirementTimeResource>& fields) {
  fields.Base<Requirement>()
      .Optional("seconds", &RequirementTimeResource::seconds)
      .Optional("timeResource", &RequirementTimeResource::timeResource)
      .Optional("label", &RequirementTimeResource::label);
}

DataResource* RequirementTimeResource::DataResource() const {
  if (timeResource.empty()) return nullptr;
  // `timeResource` can change after the first lookup, so a handle to a record with another id is
  // dropped before it is used again.
  if (dataResource && dataResource->referenceId != timeResource) dataResource = nullptr;
  return CachedData(dataResource, ReferenceType::Resources, timeResource);
}

// With a stamp of 1000 and 15 seconds, the result is 5 at time 1010 and -1 at 1016. That last
// value equals the one for a missing record, so callers that must tell them apart test
// `DataResource()` as well.
double RequirementTimeResource::Left() const {
  const auto* stamp = DataResource();
  return stamp ? stamp->value + static_cast<double>(seconds) - CurrentTime() : -1;
}

std::string RequirementTimeResource::Text(IPayer*) const {
  return DataResource() ? Translate(label, ToTime(Left())) : Translate(label);
}

// A named resource without a record is not met, even though `Left` is negative then. At exactly 0
// seconds left the period still runs.
bool RequirementTimeResource::Check(IPayer*) const {
  return timeResource.empty() || (DataResource() && Left() < 0);
}

// With a stamp of 1000 and 15 seconds, time 1030 gives 2 and time 1010 gives about 0.67.
double RequirementTimeResource::Count(IPayer*) const {
  const auto* stamp = DataResource();
  return stamp ? (CurrentTime() - stamp->value) / static_cast<double>(seconds) : 0;
}

// Moves the stamp to the present, so `Left` starts again from the full `seconds` and `Count` from
// 0.
void RequirementTimeResource::Update(IPayer*) {
  auto* stamp = DataResource();
  if (!stamp) return;
  Log::Info("Update {0}", CurrentTime());
  stamp->Set(CurrentTime());
}

void RequirementQuestComplete::Describe(Fields<RequirementQuestComplete>& fields) {
  fields.Base<Requirement>()
      .Optional("questId", &RequirementQuestComplete::questId)
      .Optional("level", &RequirementQuestComplete::level)
      .Optional("label", &RequirementQuestComplete::label);
}

DataQuest* RequirementQuestComplete::DataQuest() const {
  return questId.empty() ? nullptr : CachedData(dataQuest, ReferenceType::Quests, questId);
}

// Returns a pointer so that "no such grade" stays distinct from an amount of 0. A non-null result
// also means that `DataQuest()` found a record, which `Text` and `Percent` rely on.
const double* RequirementQuestComplete::Target() const {
  const auto* record = DataQuest();
  const ReferenceQuest* quest = record ? record->Reference() : nullptr;
  const ReferenceQuestGrade* grade = quest ? quest->grades->ByLevel(level) : nullptr;
  return grade ? &grade->amount : nullptr;
}

std::string RequirementQuestComplete::Description() const {
  const auto* record = DataQuest();
  const ReferenceQuest* quest = record ? record->Reference() : nullptr;
  return quest ? Translate(quest->Name()) : "";
}

std::string RequirementQuestComplete::Text(IPayer*) const {
  const double* target = Target();
  return target ? ToText(DataQuest()->amount) + "/" + ToText(*target) : Translate(label);
}

// The comparison is strict: with `level` 2, a quest at level 2 is still working on that grade, and
// it is met from level 3.
bool RequirementQuestComplete::Check(IPayer*) const {
  const auto* record = DataQuest();
  return questId.empty() || (record && record->level > level);
}

// An amount of 5 against a target of 20 gives 0.25. A missing or zero target gives 1 and avoids
// the division.
double RequirementQuestComplete::Percent(IPayer*) const {
  const double* target = Target();
  return target && *target != 0 ? DataQuest()->amount / *target : 1;
}

void RequirementQuestComplete::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  // `questId` may have just changed, and `DataQuest` does not compare ids, so the old handle must
  // go.
  dataQuest = nullptr;
}

void RequirementUserLevel::Describe(Fields<RequirementUserLevel>& fields) {
  fields.Base<Requirement>().Optional("level", &RequirementUserLevel::level);
}

// Not met while there is no rank system or no current rank.
bool RequirementUserLevel::Check(IPayer*) const {
  const auto* ranks = Instance<IRankSystem>();
  return ranks && ranks->Current() && ranks->Current()->Level() >= level;
}

// The casts yield null for a null requirement, so only the last call needs a test of its own.
void DeriveRequirement(const Shared<Requirement>& requirement, const std::string& place) {
  if (const auto* period = dynamic_cast<const RequirementTimeResource*>(requirement.get()))
    NamedRecords::Note(ReferenceType::Resources, period->timeResource, place + ".timeResource");
  if (const auto* quest = dynamic_cast<const RequirementQuestComplete*>(requirement.get()))
    NamedRecords::Note(ReferenceType::Quests, quest->questId, place + ".questId");
  if (requirement) requirement->Derive();
}

}  // namespace Qavo
