/*
 * Adds the components that a hand-placed unit needs, in one call to Init. Settings and hit points
 * come first, then what the controller type asks for, then the optional AI, and last the turret
 * with its weapon and automatic aiming. Components that are already present are mostly reused.
 */
#include "battle/assembly/unit_initializer.h"

#include "battle/animation/animator_systems.h"
#include "battle/assembly/weapon_initializer.h"
#include "battle/bots/ai.h"
#include "battle/combat/hit_points_system.h"
#include "battle/control/top_down_controller.h"
#include "battle/weapons/aiming_systems.h"
#include "core/registry/scene_helpers.h"
#include "engine/physics3d/rigidbody.h"

namespace Qavo {

void UnitInitializer::Describe(Fields<UnitInitializer>& fields) {
  fields.Optional("type", &UnitInitializer::type)
      .Optional("isAI", &UnitInitializer::isAI)
      .Operation("Init", &UnitInitializer::Init);
}

void UnitInitializer::Init() {
  SettingsContainer& settings = *Owner()->GetOrAddComponent<SettingsContainer>();
  // The HP setting must exist before the hit points system is initialized on the next line.
  SetDefault(settings, SettingName::HP, {0, 100, 100});
  Owner()->GetOrAddComponent<HitPointsSystem>()->Init();
  if (type == ControllerType::Tank) {
    SetDefault(settings, SettingName::AngularSpeed, {0, 60, 60});
    SetDefault(settings, SettingName::Speed, {0, 20, 20});
    InitTank();
  } else if (type == ControllerType::Human) {
    Owner()->GetOrAddComponent<AnimatorSystemSimple>()->Init();
    settings.SetSetting(SettingName::Speed, {0, 250, 250});
  }
  // Stands after the branches so that a controller added by one of them can be found too.
  if (auto* controller = GetComponent<PController>(); controller && isAI)
    controller->SetAI(std::make_shared<AI>(Owner()));
  // Runs for each type; a Car gets hit points, AI and turret, but nothing of its own.
  InitTurret();
}

void UnitInitializer::InitTank() {
  // A body set up in the scene keeps its own values; these apply only to a new one.
  if (!GetComponent<Rigidbody>()) {
    Owner()->AddComponent<Rigidbody>([](Rigidbody& body) {
      body.mass = 750;
      body.drag = 1;
      body.angularDrag = 0.4f;
      body.useGravity = false;
      body.interpolate = true;
      body.continuous = true;
    });
  }
  Owner()->GetOrAddComponent<TopDownCar>()->Init(true);
}

void UnitInitializer::InitTurret() {
  SceneObject* turret = FindRecursively(Owner(), "Main Turret");
  // The rest of the unit stays assembled when the turret is missing.
  if (!turret) return Log::Error("{} has no \"Main Turret\"", Owner()->name);
  turret->GetOrAddComponent<WeaponInitializer>()->Init();
  turret->GetOrAddComponent<AimingSystemAuto>()->Init(Owner());
}

}  // namespace Qavo
