#pragma once

#include "core/data/data_values.h"
#include "core/references/dictionary_form.h"

namespace Qavo::Paint {

class ReferenceLevelDaubry : public FieldForm<ReferenceLevelDaubry, Reference> {
 public:
  static void Describe(Fields<ReferenceLevelDaubry>& fields);

  void Derive() override;
  void Deserealize(const Json& dictionary) override;

  // A designer's targets; the game does not judge the player by them.
  int64_t time = 30;  // seconds
  int64_t moves = 10;
};

// A level's id is "levels." and its index, and its order is that index.
class ReferenceLevelsDaubry : public EditableCollectionOf<ReferenceLevelDaubry, ReferenceType::Scenes> {
 public:
  Shared<ReferenceBase> CreateItem(const Json& dictionary) const override;
  void Save(const ReferenceList& list) override;
};

// How a level was played. It lasts for this run only.
class DataLevelDaubry : public DataOf<ReferenceLevelDaubry> {
 public:
  void Begin();
  void End(bool skip, int64_t moves);
  double Duration() const { return endTime - startTime; }

  double startTime = 0, endTime = 0;  // UTC seconds
  int64_t steps = 0;
  bool skipped = false;
};

class DataLevelsDaubry : public DataCollectionOf<DataLevelDaubry, ReferenceType::Scenes> {
 public:
  // Null once every level is finished.
  DataLevelDaubry* CurrentLevel() const { return At(current); }
  DataLevelDaubry* LastFinished() const { return current > 0 ? At(current - 1) : nullptr; }
  // Counts from 1.
  std::string CurrentLevelName() const;

  void StartLevel();
  void EndLevel(bool skip, int64_t moves);

  void Load(const Json& saved) override;
  Json Serialize() const override;

  int64_t current = 0;  // the index of the level to play, and so the number finished

 private:
  DataLevelDaubry* At(int64_t index) const;
};

// Both are null until the profile has loaded.
DataLevelsDaubry* LevelProgress();
DataLong* MoveCounter();

}  // namespace Qavo::Paint
