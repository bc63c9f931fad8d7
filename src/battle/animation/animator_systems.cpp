/*
 * Turns unit messages into animator parameters. The standalone systems subscribe to the unit's hit
 * points on start, and Reaction sends a hit and a death to parameters named by the subclass
 * constructor, while movement and aiming go to the subclass's own overrides. The switcher works
 * apart from them: it hears the Entities channel while enabled, and a routine writes the weapon
 * class as a number once the animator is initialized.
 */
#include "battle/animation/animator_systems.h"

#include "battle/animation/animator_logics.h"
#include "battle/combat/hit_points_system.h"
#include "battle/control/unit_controller.h"
#include "battle/weapons/weapon_types.h"
#include "core/formats/text_format.h"
#include "core/registry/scene_helpers.h"
#include "engine/animation/animator.h"

namespace Qavo {

void StandaloneAnimatorSystem::Describe(Fields<StandaloneAnimatorSystem>& fields) {
  fields.Optional("animator", &StandaloneAnimatorSystem::animator)
      .Optional("hitPointsSystem", &StandaloneAnimatorSystem::hitPointsSystem)
      .Optional("root", &StandaloneAnimatorSystem::root)
      .Optional("angularSpd", &StandaloneAnimatorSystem::angularSpd);
}

void StandaloneAnimatorSystem::Init() {
  hitPointsSystem = GetComponent<HitPointsSystem>();
  animator = GetComponent<Animator>();
}

void StandaloneAnimatorSystem::Start() {
  // Without hit points nothing is subscribed here, but Reaction still answers whoever calls it.
  if (!hitPointsSystem) return Log::Info("{}hitPointsSystem == null!", Owner()->name);
  hitPointsSystem->AddSubscriber(this);
}

void StandaloneAnimatorSystem::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Hit: StartRoutine(PulseParameter(animator, hitParameter)); break;
    case Message::Destroy:
      if (!animator) return Log::Info("{}animator == null!", Owner()->name);
      animator->SetBool(deathParameter, true);
      break;
    case Message::Movement:
      // This check is what lets both Move overrides use the animator without testing it.
      if (animator) Move(Flat(parameters.Get<Vec3>()), parameters.Get<float>());
      break;
    // The message carries a point and Aim wants a direction: point (3, 0, 5) seen from a root at
    // (1, 0, 1) gives (2, 0, 4).
    case Message::Aiming: Aim(parameters.Get<Vec3>() - Root().Position()); break;
    default: break;
  }
}

void AnimatorSystem::Move(Vec3 direction, float speed) {
  animator->SetFloat("Speed", speed);
  animator->SetFloat("Angle", YawTo(Root(), Root().ToLocalDirection(direction)));
}

void AnimatorSystem::Aim(Vec3 way) {
  if (!animator) return;
  // Turning comes first, so the yaw read below is what remains after this step.
  if (animator->GetFloat("InputMagnitude") > 0.05f) TurnTowards(Root(), way, angularSpd);
  const float horizontal = YawTo(Root(), way);
  animator->SetFloat("HorAimAngle", horizontal);
  // At 85 degrees or more to either side VerAimAngle keeps its last value: a yaw of -90 leaves it
  // alone, 84 updates it.
  if (std::abs(horizontal) < 85)
    animator->SetFloat("VerAimAngle", AngleSigned(Root().Forward(), way, -kRight));
}

void AnimatorSystemSimple::Move(Vec3 direction, float speed) {
  animator->SetFloat("Speed", speed);
  // At a speed of 0.1 or less the last Angle stays, so a unit that stops does not snap to a
  // meaningless direction.
  if (speed > 0.1f) animator->SetFloat("Angle", YawTo(Root(), direction));
}

void AnimatorSwitcher::Describe(Fields<AnimatorSwitcher>& fields) {
  fields.Optional("message", &AnimatorSwitcher::message)
      .Optional("animator", &AnimatorSwitcher::animator)
      .Optional("weaponParameter", &AnimatorSwitcher::weaponParameter);
}

void AnimatorSwitcher::Init(Message trigger, std::string parameter) {
  message = trigger;
  weaponParameter = std::move(parameter);
  animator = GetComponentInChildren<Animator>();
}

void AnimatorSwitcher::OnEnabled() { Registry::AddSubscriber(StaticType::Entities, this); }

void AnimatorSwitcher::OnDisabled() { Registry::RemoveSubscriber(StaticType::Entities, this); }

void AnimatorSwitcher::Reaction(Message received, const Parameters& parameters) {
  // An unset message equals no received one, so nothing happens until Init or the fields supply
  // it.
  if (received != message) return;
  const auto weaponClass = parameters.Get<WeaponClass>();
  if (weaponClass == WeaponClass::None) return;
  Owner()->SetActive(true);
  // Of two weapons in quick succession only the later one is written.
  waiting.Stop();
  waiting = StartRoutine(WriteWhenReady(static_cast<int>(weaponClass)));
}

Routine AnimatorSwitcher::WriteWhenReady(int value) {
  while (animator && !animator->IsInitialized()) co_await NextFrame();
  // Waits one more frame even if the animator was ready at once, then tests it again because it
  // may have gone meanwhile.
  co_await NextFrame();
  if (!animator) co_return;
  Log::Info("{} set WeaponClass: <color=lightblue>{}</color>", GetName(Owner()->Parent()), value);
  animator->SetInteger(weaponParameter, value);
}

}  // namespace Qavo
