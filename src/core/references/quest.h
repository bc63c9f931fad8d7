#pragma once

#include "core/references/grades.h"
#include "core/references/rewards.h"
#include "engine/base/enum.h"

namespace Qavo {

NAMED_ENUM(QuestSection, DailyQuests = 0, Achievements = 1);

class ReferenceQuestGrade : public ReferenceGrade {
 public:
  ReferenceQuestGrade() { level = 1; }
  static void Describe(Fields<ReferenceQuestGrade>& fields);
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  double amount = 1;                       // the progress that completes the grade
  Shared<ReferenceRewardResource> reward;  // may be missing
  std::string iconUnactive;                // shown while the target is still open
  // The icon is the view's, no part of the dictionary form.
  static constexpr std::tuple kLeftOut{&ReferenceQuestGrade::iconUnactive};
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceQuestGrade::reward)};
};

class ReferenceQuestGrades : public GradesOf<ReferenceQuestGrade> {};

// Graded targets over some source of progress. A kind listens to its source in `Init`, copies the progress
// into the player's record in `Check`, and leaves the rest to the base versions of the two.
class ReferenceQuest : public Reference {
 public:
  static void Describe(Fields<ReferenceQuest>& fields);

  // The kind's text in the dictionary form, such as "quest.long".
  virtual std::string QuestType() const = 0;

  DataQuest* Data() const;
  ReferenceQuestGrade* CurrentGrade() const;
  ReferenceQuestGrade* NextGrade() const;

  // Runs once when the player's quests have loaded. A period that has run out restarts, and clears the
  // progress.
  virtual void Init(IPayer* payer);
  // Completes the current grade of a started quest when its target is reached.
  virtual void Check();
  virtual void Complete();
  // Pays the current grade of a completed quest, whatever has become of the amount since.
  virtual void GetReward(IPayer* payer);

  void Derive() override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  QuestSection section = QuestSection::Achievements;
  // The period. Each quest that has one needs a stamp resource of its own.
  Shared<RequirementTimeResource> requirement = std::make_shared<RequirementTimeResource>();
  Shared<ReferenceQuestGrades> grades = std::make_shared<ReferenceQuestGrades>();
  bool lowerBetter = false;         // for views
  bool nextGradeOnComlete = false;  // moves on at once, and pays nothing
  // The dictionary form writes the kind's name after the grades, and leaves out what is only for views.
  static constexpr auto kKind = KindAfter(&ReferenceQuest::grades, "questType", &ReferenceQuest::QuestType);
  static constexpr std::tuple kLeftOut{&ReferenceQuest::lowerBetter};
  static constexpr std::tuple kNested{NestedInPlace(&ReferenceQuest::requirement),
                                      NestedInPlace(&ReferenceQuest::grades)};

 protected:
  virtual bool Reached(double amount, double target) const { return target <= amount; }
  // Runs `Check` at every change of `source`, when there is one.
  void Follow(Qavo::Data* source);
  // The translated name with the current target as {0}, for kinds to answer from `Name`.
  std::string NameWithTarget() const;

 private:
  void DeriveNames();
};

// Quests of every kind, grouped by kind: ads, merge, rating, unit, long, rank, then any other.
class ReferenceQuests : public EditableCollectionOf<ReferenceQuest, ReferenceType::Quests> {
 public:
  // Lets the dictionary form make a game's own kind, found by the text that its `QuestType` answers.
  template <class Kind>
  static void RegisterKind() {
    Kinds()[Kind().QuestType()] = &FromDictionary<Kind>;
  }

  void Derive() override;
  void Save(const ReferenceList& list) override;
  Shared<ReferenceBase> CreateItem(const Json& dictionary) const override;
  Json NewItem() const override;

 private:
  static std::map<std::string, std::function<Shared<ReferenceQuest>(const Json&)>>& Kinds();
  void GroupByKind();
};

}  // namespace Qavo
