/*
 * Holds what the controllers share: access to the components beside them on the unit, the
 * hand-over to the game manager, and readers for the two shapes of Axis message.
 */
#include "battle/control/unit_controller.h"

#include "battle/bots/ai.h"
#include "battle/combat/hit_points_system.h"
#include "battle/control/game_manager.h"
#include "battle/weapons/weapon_types.h"

namespace Qavo {

void UnitController::Describe(Fields<UnitController>& fields) {
  fields.Optional("isMine", &UnitController::isMine);
}

// Null without a brain, and also for a brain that is an IAI but not an AI.
AI* UnitController::GetAI() const { return dynamic_cast<AI*>(ai.get()); }

IWeaponSwitcher* UnitController::GetWeaponSwitcher() const { return GetComponent<IWeaponSwitcher>(); }

SettingsContainer* UnitController::GetSettingsContainer() {
  return Owner()->GetOrAddComponent<SettingsContainer>();
}

void UnitController::BecomeCurrent() {
  if (auto* manager = Instance<IGameManager>()) manager->SetCurrent(this);
}

void UnitController::ListenToHitPoints() {
  if (auto* hitPoints = GetComponent<IHitPointsSystem>()) hitPoints->AddSubscriber(this);
}

// Changes only the named half of the stick, so the other half keeps its value from an earlier
// message. Without an Axis the stick stays as it was.
std::optional<Axis> ReadStick(const Parameters& parameters, Vec3& stick) {
  if (!parameters.Has<Axis>()) return std::nullopt;
  const Axis axis = parameters.Get<Axis>();
  if (axis == Axis::Horizontal) stick.x = parameters.Get<float>();
  if (axis == Axis::Vertical) stick.z = parameters.Get<float>();
  return axis;
}

std::optional<float> AxisValue(const AxisValues& values, Axis axis) {
  // An absent axis gives nullopt, which a caller can tell from one that rests at 0.
  const auto found = values.find(static_cast<int>(axis));
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Qavo
