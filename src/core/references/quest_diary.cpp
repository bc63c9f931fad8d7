/*
 * Reads story quests from content and keeps the diary's id lists. The diary holds bare ids, which
 * the controller turns into quests when asked.
 */
#include "core/references/quest_diary.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Qavo::QUESTS {

void QuestView::Describe(Fields<QuestView>& fields) {
  fields.Optional("name", &QuestView::name)
      .Optional("description", &QuestView::description)
      .Optional("icon", &QuestView::icon);
}

void QuestData::Describe(Fields<QuestData>& fields) {
  fields.Optional("type", &QuestData::type).Optional("targets", &QuestData::targets);
}

void Quest::Describe(Fields<Quest>& fields) {
  fields.Required("id", &Quest::id)
      .Optional("view", &Quest::view)
      .Optional("data", &Quest::data)
      .Optional("subQuests", &Quest::subQuests);
}

void Diary::Switch(int id) {
  if (std::find(available.begin(), available.end(), id) == available.end()) available.push_back(id);
  // `std::erase` returns how many it removed, so 0 means the quest was not taken up. Switching 7
  // twice on an empty diary leaves it available but not current.
  if (std::erase(current, id) == 0) current.push_back(id);
}

void Diary::Complete(int id) {
  std::erase(available, id);
  std::erase(current, id);
  completed.push_back(id);
}

void QuestsController::Describe(Fields<QuestsController>& fields) {
  fields.Base<StaticBehaviour>().Optional("quests", &QuestsController::quests);
}

std::vector<Quest*> QuestsController::QuestsOf(const std::vector<int>& ids) {
  std::vector<Quest*> found;
  for (const int id : ids) {
    // Searching from the back lets the later of two equal ids win. The pointers lead into
    // `quests`, so they hold only until that vector changes.
    const auto quest =
        std::find_if(quests.rbegin(), quests.rend(), [id](const Quest& one) { return one.id == id; });
    if (quest != quests.rend()) found.push_back(&*quest);
  }
  return found;
}

}  // namespace Qavo::QUESTS
