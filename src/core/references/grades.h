#pragma once

#include "core/references/reference_collection.h"

namespace Qavo {

// One step of a quest or a bonus.
class ReferenceGrade : public Reference {
 public:
  int64_t level = 0;
  // Authored data may leave the level out: it is then one more than that of the grade before, from 0.
  std::optional<int64_t> authoredLevel;
};

template <class T>
class GradesOf : public EditableCollectionOf<T> {
 public:
  // Of two grades with one level, the later. Null when there is none.
  T* ByLevel(int64_t level) const {
    for (auto grade = this->items.rbegin(); grade != this->items.rend(); ++grade) {
      if ((*grade)->level == level) return grade->get();
    }
    return nullptr;
  }

  T* After(int64_t level) const { return level < INT64_MAX ? ByLevel(level + 1) : nullptr; }

  // Gives authored grades their levels and the ids "<owner>.grades.<level>".
  void Number(const std::string& ownerId) {
    int64_t next = 0;
    for (const auto& grade : this->items) {
      grade->level = grade->authoredLevel.value_or(next);
      next = grade->level + 1;
      if (grade->id.empty()) grade->id = ownerId + ".grades." + std::to_string(grade->level);
    }
    this->ForgetLookups();
  }
};

}  // namespace Qavo
