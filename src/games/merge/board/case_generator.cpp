/*
 * Two routines share one queue: the first offers a free box after each wait of usualTimer seconds,
 * the second tries to place the box at the front and removes it once Place reports that it is done
 * with. Generate goes straight to Place and leaves the queue alone.
 */
#include "games/merge/board/case_generator.h"

#include "core/references/lookup.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/data/ids.h"
#include "games/merge/data/pacing.h"
#include "ui/tutorial_records.h"

namespace Qavo::Merge {
namespace {

constexpr double kQueueTick = 0.667;  // seconds

using ReferenceSettingsLevelHelper::CurrentSettings;

}  // namespace

void CaseGenerator::Describe(Fields<CaseGenerator>& fields) {
  fields.Optional("minTutorialStep", &CaseGenerator::minTutorialStep);
}

void CaseGenerator::OnProfileLoaded() {
  if (std::exchange(inited, true)) return;
  StartRoutine(OfferFreeBoxes());
  StartRoutine(EmptyQueue());
  Log::Warning("Case generator inited!");
}

void CaseGenerator::AddToQueue(CaseKind unitType) {
  if (unitType == CaseKind::Golden || (unitType == CaseKind::Free && unitsQueue.empty())) {
    unitsQueue.push_back(unitType);
  }
}

Routine CaseGenerator::OfferFreeBoxes() {
  // The settings are read anew each round, so another pace takes effect from the next wait.
  // Without settings the routine ends, and inited keeps it from being started again.
  while (const ReferenceSettingsUnitLevel* pace = CurrentSettings()) {
    co_await Seconds(static_cast<double>(pace->usualTimer));
    const auto* tutorial = GetData<DataTutorial>(ReferenceType::Tutorials, kMainTutorial);
    if (!tutorial || tutorial->step >= minTutorialStep) AddToQueue(CaseKind::Free);
  }
}

Routine CaseGenerator::EmptyQueue() {
  for (;;) {
    co_await Seconds(kQueueTick);
    if (!unitsQueue.empty() && Place(unitsQueue.front())) unitsQueue.pop_front();
  }
}

bool CaseGenerator::Place(CaseKind kind) {
  const ReferenceSettingsUnitLevel* pace = CurrentSettings();
  if (!pace || !pace->generatorActive) return false;
  const bool golden = kind == CaseKind::Golden;
  const CaseItemGenerationSettings* row = pace->Generate(golden);
  if (!row) {
    Log::Error("Case is null!");
    // True lets the queue drop a box that has no row, which would otherwise block those behind it.
    return true;
  }
  DataSlot* slot = Board()->GetFree();
  const ReferenceUnit* unit = UnitOfLevel(row->level);
  // On a full board the box stays in front until a later tick finds a free cell.
  if (!slot || !unit) return false;
  slot->SetUnit(unit->id, golden ? UnitAction::GeneratedGold : UnitAction::Generated);
  return true;
}

}  // namespace Qavo::Merge
