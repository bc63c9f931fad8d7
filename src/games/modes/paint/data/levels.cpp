/*
 * Numbers the level records and keeps the player's progress through them. StartLevel and EndLevel
 * act on the level at `current`, and EndLevel then moves `current` on by one. An index past the
 * last record makes CurrentLevel null, which the callers take as the end of the game.
 */
#include "games/modes/paint/data/levels.h"

#include <limits>

#include "core/files/extract.h"
#include "core/formats/time_format.h"
#include "core/helpers/current_time.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"

namespace Qavo::Paint {
namespace {

void Number(ReferenceBase& level, size_t index) {
  level.order = static_cast<int64_t>(index);
  level.id = fmt::format("levels.{}", index);
}

}  // namespace

void ReferenceLevelDaubry::Describe(Fields<ReferenceLevelDaubry>& fields) {
  fields.Base<Reference>()
      .Optional("time", &ReferenceLevelDaubry::time)
      .Optional("moves", &ReferenceLevelDaubry::moves);
}

void ReferenceLevelDaubry::Derive() {
  // Files count from 1 with at least two digits: order 0 gives Level_01 and order 9 gives
  // Level_10. A prefab named in the data is kept.
  if (prefab.empty()) prefab = fmt::format("Prefabs/Levels/Level_{:02}", SaturatedSum(order, 1));
}

void ReferenceLevelDaubry::Deserealize(const Json& dictionary) {
  FieldForm::Deserealize(dictionary);
  Derive();
}

Shared<ReferenceBase> ReferenceLevelsDaubry::CreateItem(const Json& dictionary) const {
  auto level = FromDictionary<ReferenceLevelDaubry>(dictionary);
  Number(*level, items.size());
  return level;
}

// Records that were read together all got the same number from CreateItem.
void ReferenceLevelsDaubry::Save(const ReferenceList& list) {
  // Starts after the records already held: with 3 held and 5 in the list, only indices 3 and 4 are
  // numbered.
  for (size_t i = items.size(); i < list.size(); ++i) Number(*list[i], i);
  EditableCollectionOf::Save(list);
}

// A repeated call restarts the clock, which lets the level be timed again from when its page
// shows.
void DataLevelDaubry::Begin() {
  startTime = CurrentTime();
  Send();
}

void DataLevelDaubry::End(bool skip, int64_t moves) {
  endTime = CurrentTime();
  skipped = skip;
  steps = moves;
  Send();
}

DataLevelDaubry* DataLevelsDaubry::At(int64_t index) const {
  if (index < 0 || index >= std::ssize(Items())) return nullptr;
  return static_cast<DataLevelDaubry*>(Items()[index].get());
}

std::string DataLevelsDaubry::CurrentLevelName() const { return std::to_string(SaturatedSum(current, 1)); }

void DataLevelsDaubry::StartLevel() {
  DataLevelDaubry* level = CurrentLevel();
  if (!level) return Log::Error("All levels complete!");
  level->Begin();
}

void DataLevelsDaubry::EndLevel(bool skip, int64_t moves) {
  DataLevelDaubry* level = CurrentLevel();
  if (!level) return Log::Error("All levels complete!");
  level->End(skip, moves);
  Log::Error("EndLevel! Moves: {}; Time: {}", moves, ToTime(level->Duration()));
  // Only after End, since CurrentLevel looks up by this index. From here on the finished level is
  // LastFinished.
  ++current;
  Send();
}

void DataLevelsDaubry::Load(const Json& saved) {
  DataCollection::Load(saved);
  // A new profile starts at 0. The upper limit is not the number of levels, because an index past
  // the last one is how a finished game is saved.
  current =
      saved.IsObject() ? ExtractWithin<int64_t>(saved, "current", 0, std::numeric_limits<int64_t>::max()) : 0;
}

Json DataLevelsDaubry::Serialize() const {
  Json saved = DataCollection::Serialize();
  saved.Set("current", current);
  return saved;
}

DataLevelsDaubry* LevelProgress() { return GetDatas<DataLevelsDaubry>(ReferenceType::Scenes); }
DataLong* MoveCounter() { return GetData<DataLong>(ReferenceType::Longs, "longs.moves.session"); }

}  // namespace Qavo::Paint
