#pragma once

#include <deque>

#include "services/profile_service.h"

namespace Qavo::Merge {

NAMED_ENUM(CaseKind, Free = 0, Golden = 1);

class ICaseGenerator {
 public:
  static constexpr StaticType kKey = StaticType::CaseGenerator;
  virtual ~ICaseGenerator() = default;

  // Drops one free box now, if there is room for it.
  virtual void Generate() = 0;
  // A free box is dropped from the count while any other is waiting; golden ones pile up.
  virtual void AddToQueue(CaseKind unitType) = 0;
};

// Drops boxes on free cells, at the pace of the level that the player has reached. Its queue is not saved.
class CaseGenerator : public ProfileService, public ICaseGenerator {
 public:
  static void Describe(Fields<CaseGenerator>& fields);

  StaticType ServiceKey() const override { return kKey; }
  std::string Description() const override { return "[StaticPattern] " + Owner()->name; }
  void Generate() override { Place(CaseKind::Free); }
  void AddToQueue(CaseKind unitType) override;

  int64_t minTutorialStep = 6;  // no free boxes before it

 private:
  void OnProfileLoaded() override;
  Routine OfferFreeBoxes();
  Routine EmptyQueue();
  // False when the box has to wait.
  static bool Place(CaseKind kind);

  std::deque<CaseKind> unitsQueue;
  bool inited = false;
};

}  // namespace Qavo::Merge
