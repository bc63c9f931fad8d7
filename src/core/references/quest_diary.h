#pragma once

#include "core/interfaces/entity.h"
#include "core/registry/static_behaviour.h"

// A diary of story quests, apart from the graded quests of the design data. It is not saved.
namespace Qavo::QUESTS {

NAMED_ENUM(QuestType, None = 0, Move = 1, Attack = 2, Defence = 3, Speech = 4, Interact = 5, Take = 6,
           Survive = 7, Complex = 8);

struct QuestView {
  static void Describe(Fields<QuestView>& fields);

  std::string name;
  std::string description;
  std::string icon;
};

struct QuestData {
  static void Describe(Fields<QuestData>& fields);

  QuestType type = QuestType::None;
  std::vector<std::string> targets;
};

class Quest : public IEntity {
 public:
  static void Describe(Fields<Quest>& fields);

  int ID() const override { return id; }
  std::string Name() const override { return view.name; }
  std::string Description() const override { return view.description; }
  std::string Icon() const override { return view.icon; }
  UIItemType ItemType() const override { return UIItemType::ItemQuest; }

  int id = -1;
  QuestView view;
  QuestData data;
  std::vector<int> subQuests;
  bool isActive = false;
};

// Quest ids in three lists.
struct Diary {
  // Makes the quest available, and takes it up or puts it down.
  void Switch(int id);
  void Complete(int id);

  std::vector<int> available;
  std::vector<int> current;
  std::vector<int> completed;
};

class IQuestsController {
 public:
  static constexpr StaticType kKey = StaticType::QuestsController;
  virtual ~IQuestsController() = default;

  virtual void Swith(int id) = 0;
  virtual void Complete(int id) = 0;
  // In the diary's order; ids without a quest are skipped.
  virtual std::vector<Quest*> GetAvailable() = 0;
  virtual std::vector<Quest*> GetCurrent() = 0;
  virtual std::vector<Quest*> GetCompleted() = 0;
};

class QuestsController : public StaticBehaviour, public IQuestsController {
 public:
  QuestsController() : StaticBehaviour(Walk::ByPosition) {}
  static void Describe(Fields<QuestsController>& fields);

  StaticType ServiceKey() const override { return kKey; }
  void Swith(int id) override { diary.Switch(id); }
  void Complete(int id) override { diary.Complete(id); }
  std::vector<Quest*> GetAvailable() override { return QuestsOf(diary.available); }
  std::vector<Quest*> GetCurrent() override { return QuestsOf(diary.current); }
  std::vector<Quest*> GetCompleted() override { return QuestsOf(diary.completed); }

  std::vector<Quest> quests;  // of two with one id, the later counts
  Diary diary;

 private:
  std::vector<Quest*> QuestsOf(const std::vector<int>& ids);
};

}  // namespace Qavo::QUESTS
