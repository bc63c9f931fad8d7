/*
 * Connects four kinds of quest to their progress: a resource's gain, a long value, the player's
 * rank and a place in a top. A kind's `Init` follows the source's record, and its `Check` copies
 * the progress into the quest's record before the base `Check` compares it with the target.
 * Without a quest record nothing is copied.
 */
#include "core/references/quest_kinds.h"

#include "core/data/data_quest.h"
#include "core/data/data_top.h"
#include "core/data/data_values.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "core/references/named_records.h"
#include "core/references/rank_system.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceQuestAds::Describe(Fields<ReferenceQuestAds>& fields) {
  fields.Base<ReferenceQuest>().Optional("resourceId", &ReferenceQuestAds::resourceId);
}

void ReferenceQuestAds::Derive() {
  ReferenceQuest::Derive();
  NamedRecords::Note(ReferenceType::Resources, resourceId, id + ".resourceId");
}

void ReferenceQuestAds::Init(IPayer* payer) {
  Follow(CachedData(dataResource, ReferenceType::Resources, resourceId));
  // Catches up on what changed while nobody listened. This comes before the base `Init`, so that a
  // period that has run out clears these gains too, instead of carrying them into the new one.
  Check();
  ReferenceQuest::Init(payer);
}

void ReferenceQuestAds::Check() {
  if (DataQuest* record = Data(); record && dataResource) {
    // The last amount moves first, so that a check made by a listener does not count the change again.
    const double delta = dataResource->value - std::exchange(record->lastAmount, dataResource->value);
    // Only the change is added: with a last amount of 3 and a value of 5, progress grows by 2.
    record->IncrementAmount(delta);
  }
  ReferenceQuest::Check();
}

void ReferenceQuestLong::Describe(Fields<ReferenceQuestLong>& fields) {
  fields.Base<ReferenceQuest>().Required("longId", &ReferenceQuestLong::longId);
}

void ReferenceQuestLong::Derive() {
  ReferenceQuest::Derive();
  NamedRecords::Note(ReferenceType::Longs, longId, id + ".longId");
}

void ReferenceQuestLong::Init(IPayer* payer) {
  Follow(CachedData(dataLong, ReferenceType::Longs, longId));
  Check();
  ReferenceQuest::Init(payer);
}

void ReferenceQuestLong::Check() {
  if (DataQuest* record = Data(); record && dataLong) record->SetAmount(dataLong->AmountValue());
  ReferenceQuest::Check();
}

void ReferenceQuestRank::Init(IPayer* payer) {
  // Experience only triggers the check; the amount itself is the level that the rank system
  // reports. With no rank, the amount stays as it was.
  Follow(GetData(ReferenceType::Resources, "resources.experience"));
  Check();
  ReferenceQuest::Init(payer);
}

void ReferenceQuestRank::Check() {
  const auto* ranks = Instance<IRankSystem>();
  const IRank* rank = ranks ? ranks->Current() : nullptr;
  if (DataQuest* record = Data(); record && rank) record->SetAmount(static_cast<double>(rank->Level()));
  ReferenceQuest::Check();
}

void ReferenceQuestRating::Describe(Fields<ReferenceQuestRating>& fields) {
  fields.Base<ReferenceQuest>().Optional("topId", &ReferenceQuestRating::topId);
}

void ReferenceQuestRating::Derive() {
  ReferenceQuest::Derive();
  NamedRecords::Note(ReferenceType::Tops, topId, id + ".topId");
}

void ReferenceQuestRating::Init(IPayer* payer) {
  ReferenceQuest::Init(payer);
  Follow(CachedData(dataTop, ReferenceType::Tops, topId));
}

void ReferenceQuestRating::Check() {
  constexpr double kUnplaced = 9999;
  DataQuest* record = Data();
  if (!record) return;
  // Looked up here as well, so the check does not depend on `Init` having followed the top.
  const DataTop* top = CachedData(dataTop, ReferenceType::Tops, topId);
  const bool entered = top && top->entered;
  // Place 0 is stored as 1. A place of -1 would give 0, which the next line turns into the
  // unplaced value, as it does for a top not entered.
  if (entered) record->amount = static_cast<double>(top->Place()) + 1;
  if (!entered || record->amount <= 0) record->SetAmount(kUnplaced);
  ReferenceQuest::Check();
}

}  // namespace Qavo
