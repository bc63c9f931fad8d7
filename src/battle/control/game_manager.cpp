/*
 * Keeps the list of units and the current one, and answers which other unit is nearest or most
 * nearly ahead. Both searches run through one loop that differs only in its cost function and
 * starting limit.
 */
#include "battle/control/game_manager.h"

namespace Qavo {

void GameManager::Start() { Registry::AddSubscriber(StaticType::UI, this); }

void GameManager::SetCurrent(IUnitController* controller) {
  // A null leaves the former current unit in place and sends no Choose.
  if (!controller) return Log::Error("{}: no unit to make current", Description());
  current = controller;
  Log::Info("Set current: [<color=cyan>{}</color>]", controller->Name());
  Event(Message::Choose, {controller, controller->Transform()});
}

void GameManager::AddController(IUnitController* unit) {
  // Entries that have become null are dropped at each addition; the search skips those still left.
  std::erase_if(units, [](IUnitController* entry) { return !entry; });
  units.emplace_back(unit);
}

void GameManager::RemoveController(const IUnitController* unit) {
  const auto found = std::ranges::find(units, unit, &Handle<IUnitController>::Get);
  if (found != units.end()) units.erase(found);
}

IUnitController* GameManager::GetAngleTech(const IUnitController* unit) const {
  constexpr float kRange = 60, kFullTurn = 360;
  const Vec3 forward = unit->Transform()->Forward();
  return Cheapest(unit, kFullTurn, [&](Vec3 way) {
    // An angle between two directions is at most 180, so a cost of 360 can't pass the strict test
    // against the limit: a unit 70 away is never chosen.
    return glm::length(way) > kRange ? kFullTurn : AngleBetween(way, forward);
  });
}

IUnitController* GameManager::GetNearTech(const IUnitController* unit) const {
  return Cheapest(unit, std::numeric_limits<float>::infinity(), [](Vec3 way) { return glm::length(way); });
}

IUnitController* GameManager::Cheapest(const IUnitController* unit, float limit,
                                       const std::function<float(Vec3)>& cost) const {
  IUnitController* best = nullptr;
  for (IUnitController* other : units) {
    if (!other || other == unit) continue;
    const float value = cost(other->Transform()->Position() - unit->Transform()->Position());
    // On a tie the unit added earlier stays.
    if (value < limit) {
      limit = value;
      best = other;
    }
  }
  return best;
}

}  // namespace Qavo
