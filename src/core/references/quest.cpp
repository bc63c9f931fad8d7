/*
 * Runs graded quests: their progress, completion and reward, and the form in which they are
 * stored. The player's record holds the level, state and amount, while the quest holds the
 * targets. A change in a followed source runs `Check`, which may call `Complete`; `GetReward` pays
 * later, at the caller's request. `Derive` must have filled in ids and names from the authored
 * data, or `Deserealize` from the dictionary form, before the grades are used by id.
 */
#include "core/references/quest.h"

#include <algorithm>
#include <array>

#include "core/data/data_quest.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/references/dictionary_form.h"
#include "core/references/quest_kinds.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceQuestGrade::Describe(Fields<ReferenceQuestGrade>& fields) {
  fields.Base<Reference>()
      .Optional("level", &ReferenceQuestGrade::authoredLevel)
      .Optional("amount", &ReferenceQuestGrade::amount)
      .Optional("reward", &ReferenceQuestGrade::reward)
      .Optional("iconUnactive", &ReferenceQuestGrade::iconUnactive);
}

// "level" by hand: the form stores the grade's level as numbered, while Describe names the authored one. The
// reward read takes the grade's id.
Json ReferenceQuestGrade::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("level", level);
  WriteFields<ReferenceQuestGrade, Reference>(*this, dictionary);
  return dictionary;
}

void ReferenceQuestGrade::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  // One stored number sets both levels, so the authored level agrees with the numbered one after a
  // read.
  authoredLevel = level = Extract<int64_t>(dictionary, "level");
  ReadFields<ReferenceQuestGrade, Reference>(*this, dictionary);
  reward->id = id + ".reward";
}

void ReferenceQuest::Describe(Fields<ReferenceQuest>& fields) {
  fields.Base<Reference>()
      .Optional("section", &ReferenceQuest::section)
      .Optional("requirement", &ReferenceQuest::requirement)
      .Required("grades", &ReferenceQuest::grades)
      .Optional("lowerBetter", &ReferenceQuest::lowerBetter)
      .Optional("nextGradeOnComplete", &ReferenceQuest::nextGradeOnComlete);
}

// Null when there is no record or it is of another type, so callers test the result.
DataQuest* ReferenceQuest::Data() const { return dynamic_cast<DataQuest*>(ReferenceBase::Data()); }

ReferenceQuestGrade* ReferenceQuest::CurrentGrade() const {
  const DataQuest* record = Data();
  return record ? grades->ByLevel(record->level) : nullptr;
}

ReferenceQuestGrade* ReferenceQuest::NextGrade() const {
  const DataQuest* record = Data();
  return record ? grades->After(record->level) : nullptr;
}

// A quest without a time resource has no period, and its progress is never cleared here. Otherwise
// the new period is stamped before the amount goes back to 0.
void ReferenceQuest::Init(IPayer* payer) {
  if (requirement->timeResource.empty() || !requirement->Check(payer)) return;
  requirement->Update(payer);
  if (DataQuest* record = Data()) record->SetAmount(0);
}

void ReferenceQuest::Check() {
  const ReferenceQuestGrade* grade = CurrentGrade();
  // A grade is found only through the record, so `Data()` needs no test of its own once `grade` is
  // set. With the base `Reached`, a target of 10 is met at exactly 10. The state test keeps a
  // completed quest from completing again at each further change.
  if (grade && Data()->state == QuestState::Started && Reached(Data()->amount, grade->amount)) Complete();
}

void ReferenceQuest::Complete() {
  DataQuest* record = Data();
  if (!record) return;
  // The level moves before the state is set, so whatever `SetState` sets off already finds the
  // next grade. Such a quest goes straight back to Started and never rests in Completed, the state
  // that `GetReward` asks for.
  if (nextGradeOnComlete) ++record->level;
  record->SetState(nextGradeOnComlete ? QuestState::Started : QuestState::Completed);
}

void ReferenceQuest::GetReward(IPayer* payer) {
  const ReferenceQuestGrade* grade = CurrentGrade();
  if (grade && grade->reward && Data()->state == QuestState::Completed) grade->reward->Pay(payer);
}

void ReferenceQuest::Follow(Qavo::Data* source) {
  if (!source) return;
  // Removing first keeps a single listener when `Init` runs again on the same source; otherwise
  // each change would run `Check` twice. The listener holds a plain `this`, so the quest must
  // outlive its place in the source's list.
  source->OnChangedItem.Remove(this);
  source->OnChangedItem.Add(this, [this] { Check(); });
}

std::string ReferenceQuest::NameWithTarget() const {
  const ReferenceQuestGrade* grade = CurrentGrade();
  return grade ? Translate(name, ToText(grade->amount)) : name;
}

// The order matters. Numbering comes first because each reward's id is built from its grade's id.
// Grades then take the quest's own name and icon, and only after that does `DeriveNames` fill what
// is still empty.
void ReferenceQuest::Derive() {
  grades->Number(id);
  for (const auto& grade : grades->items) {
    if (grade->name.empty()) grade->name = name;
    if (grade->icon.empty()) grade->icon = icon;
    DerivePrice(grade->reward, grade->id + ".reward", "quest");
  }
  DeriveNames();
  grades->Derive();
  DeriveRequirement(requirement, id + ".requirement");
}

// A quest of kind "quest.long" falls back to the key "quest.long.description". From `Derive`, a
// grade gets this only if the quest has no name either; after a dictionary read, any unnamed grade
// gets it.
void ReferenceQuest::DeriveNames() {
  const std::string kindName = QuestType() + ".description";
  for (const auto& grade : grades->items) {
    if (grade->name.empty()) grade->name = kindName;
  }
  if (name.empty()) name = kindName;
}

Json ReferenceQuest::Serialize() const {
  Json dictionary = Reference::Serialize();
  WriteFields<ReferenceQuest, Reference>(*this, dictionary);
  return dictionary;
}

void ReferenceQuest::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  ReadFields<ReferenceQuest, Reference>(*this, dictionary);
  for (const auto& grade : grades->items) grade->id.clear();  // here the ids always follow the quest's
  grades->Number(id);
  DeriveNames();
}

// Merge and unit quests have a place in the sort order but are not listed here, so `CreateItem`
// makes them only once they are registered.
std::map<std::string, std::function<Shared<ReferenceQuest>(const Json&)>>& ReferenceQuests::Kinds() {
  static auto kinds = KindsByName<ReferenceQuest, ReferenceQuestAds, ReferenceQuestLong, ReferenceQuestRank,
                                  ReferenceQuestRating>(&ReferenceQuest::QuestType);
  return kinds;
}

void ReferenceQuests::GroupByKind() {
  static constexpr std::array<std::string_view, 6> kOrder{"quest.ads",  "quest.merge", "quest.rating",
                                                          "quest.unit", "quest.long",  "quest.rank"};
  const auto group = [](const auto& quest) {
    return std::find(kOrder.begin(), kOrder.end(), quest->QuestType());
  };
  // A kind not in the list gets the end position and so sorts last. The sort is stable: long, ads,
  // long becomes ads, long, long, with the two long quests in their former order. Lookups are
  // dropped afterwards because the items have moved.
  std::stable_sort(items.begin(), items.end(),
                   [&](const auto& left, const auto& right) { return group(left) < group(right); });
  ForgetLookups();
}

void ReferenceQuests::Derive() {
  EditableCollectionOf::Derive();
  GroupByKind();
}

void ReferenceQuests::Save(const ReferenceList& list) {
  EditableCollectionOf::Save(list);
  GroupByKind();
}

Shared<ReferenceBase> ReferenceQuests::CreateItem(const Json& dictionary) const {
  Log::Info("Create quest: {}", Extract<std::string>(dictionary, "id"));
  const auto kind = Kinds().find(Extract<std::string>(dictionary, "questType"));
  return kind == Kinds().end() ? nullptr : kind->second(dictionary);
}

Json ReferenceQuests::NewItem() const {
  Json dictionary = ReferenceCollection::NewItem();
  if (!dictionary.IsObject()) return dictionary;
  const auto unitQuests = std::count_if(items.begin(), items.end(),
                                        [](const auto& quest) { return quest->QuestType() == "quest.unit"; });
  // With no unit quests yet the number is 04, giving "quests.unit004" and "units.ship004"; with
  // two it is 10, giving "quests.unit010".
  const std::string number = fmt::format("{:02}", 4 + 3 * unitQuests);
  dictionary.Set("id", "quests.unit0" + number);
  dictionary.Set("unitId", "units.ship0" + number);
  dictionary.Set("name", "quests.unit0" + number + ".name");
  return dictionary;
}

}  // namespace Qavo
