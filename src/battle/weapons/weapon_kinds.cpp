/*
 * Gives each kind of weapon its shot, run by WeaponLogic::Use through Perform. Ray and melee
 * weapons find colliders at once and hand them to their receivers, while shell weapons only send a
 * request for others to answer. The grenade launcher and the spawner work in two steps: Prepare
 * leaves an arc or a hologram behind, and Perform uses it.
 */
#include "battle/weapons/weapon_kinds.h"

#include "battle/combat/colliders_container.h"
#include "battle/weapons/ballistic_aiming.h"
#include "core/formats/text_format.h"
#include "core/registry/coroutines.h"
#include "core/settings/settings.h"
#include "engine/physics3d/physics.h"
#include "ui/main_camera.h"

namespace Qavo {

namespace {

// A soldier's head lies within its body capsule, where no ray would ever reach it. This follows the ray on
// inside, and gives the trigger of the same unit that it meets there, or else the collider it struck.
Collider* PartWithin(const Ray& ray, const RayHit& struck, LayerMask mask) {
  // The second ray starts just beyond the struck surface: for a hit at 20 it covers 20.01 to
  // 21.01. Comparing receivers keeps a trigger of another unit close behind from taking the hit.
  constexpr float kSkin = 0.01f, kDepth = 1;
  const auto inner = Physics::Raycast({ray.At(struck.distance + kSkin), ray.direction}, kDepth, mask);
  const bool isPart =
      inner && inner->collider->isTrigger && ReceiverOf(inner->collider) == ReceiverOf(struck.collider);
  return isPart ? inner->collider : struck.collider;
}

}  // namespace

void RayWeapon::Perform() {
  NextPoint();
  Log::Info("Use Ray weapon! {0}", Point()->name);
  auto* camera = Instance<IMainCamera>();
  const Vec3 muzzle = Point()->Position();
  // An override wins over the crosshair, and without a main camera the ray goes to the target or
  // straight ahead.
  const Vec3 aim = aimOverride ? *aimOverride : camera ? camera->PointFromCamera() : AimingPoint();
  // The offset is added to a direction of length one, so the spread grows with distance: 0.05
  // sideways is about one unit at 20. The sum is normalized again, so that distances along the ray
  // stay true.
  const Ray ray{muzzle, Normalized(Normalized(aim - muzzle) + Dispersion())};
  const float scope = Current(SettingName::Scope);
  const auto struck = Physics::Raycast(ray, scope, mask);
  // This comes before the return for a miss, so that a miss is drawn too, out to the full range.
  onRay(muzzle, ray.At(struck ? struck->distance : scope));
  if (!struck) return;

  // The hit is told before a receiver is looked for, so walls and other things that take no damage
  // still show it.
  Event(Message::Hit, {hit, struck->collider->material, struck->point, struck->normal});
  if (!Exists(StaticType::CollidersContainer))
    return Log::Error("Please, put 'CollidersContainer' to SystemInstantiator! {0}", Point()->name);
  ICollider* receiver = ReceiverOf(struck->collider);
  if (!receiver) return;
  // Only for a shot that the player aimed: a bot's stray bullets would kill outright by luck.
  Collider* part = aimOverride ? struck->collider.Get() : PartWithin(ray, *struck, mask);
  receiver->Process(performerId, part, *settings, struck->point, team);
}

void MeleeWeapon::Perform() {
  NextPoint();
  Log::Info("Use Melee weapon");
  const Vec3 muzzle = Point()->Position();
  for (Collider* collider : Physics::OverlapSphere(muzzle, Current(SettingName::Scope), mask)) {
    if (!collider) continue;
    const Vec3 position = collider->Owner()->Position();
    // An overlap yields no point of contact, so the muzzle serves as the point, and the way from
    // it to the collider as the normal.
    Event(Message::Hit, {hit, collider->material, muzzle, position - muzzle});
    if (ICollider* receiver = ReceiverOf(collider))
      receiver->Process(performerId, collider, *settings, position, team);
  }
}

Parameters ShellWeapon::ShellRequest() const {
  return {shellId,  performerId, Point()->Position(), Point()->Rotation(), target, AimingPoint(),
          settings, team};
}

void ShellWeapon::Perform() {
  NextPoint();
  Event(Message::ShellRequest, ShellRequest());
}

void GrenadeLauncher::Prepare() {
  const Vec3 muzzle = Point()->Position();
  const Vec3 aim = AimingPoint();
  BallisticAiming::GetBallisticTarget(muzzle, Point()->Forward(), muzzle, aim, glm::distance(muzzle, aim),
                                      70 * kDegToRad, -20 * kDegToRad, trajectory);
  // The arc stays in the member for Perform, which does not work it out itself, so a throw needs a
  // Prepare before it.
  Event(Message::WeaponPrepared, {trajectory});
}

void GrenadeLauncher::Perform() {
  NextPoint();
  Log::Info("Perform Grenade Launcher");
  Parameters request = ShellRequest();
  request.Add(trajectory);
  Event(Message::ShellRequest, request);
}

void SpawnerWeapon::Prepare() {
  ColoredDebug::Log("[Prepare SpawnerWeapon!]", {"orange"});
  StartStaticCoroutine(this, Targeting());
  if (turretHologram) turretHologram->SetActive(true);
}

Routine SpawnerWeapon::Targeting() {
  const Ray ray{Point()->Position(), Point()->Forward()};
  for (;;) {
    // The loop has no end of its own: it gives way once a frame until Perform stops the coroutine.
    co_await EndOfFrame();
    const auto ground = Physics::Raycast(ray, Current(SettingName::Scope), mask);
    if (ground && !turretHologram)
      turretHologram = Instantiate(Resources::LoadTemplate("Units/TurretHologram"));
    if (!ground || !turretHologram || !Point()) continue;
    turretHologram->SetPosition(ground->point);
    // Only the heading is taken from the muzzle, so the turret stands upright however the weapon
    // is tilted.
    turretHologram->SetWorldEuler({0, Point()->WorldEuler().y, 0});
  }
}

void SpawnerWeapon::Perform() {
  ColoredDebug::Log("[Perform SpawnerWeapon!]", {"orange"});
  StopStaticCoroutine(this);
  // The turret goes where the hologram last stood. If no ground was ever met there is no hologram,
  // and nothing is placed.
  if (turretHologram) {
    turretHologram->SetActive(false);
    turretWeapon = Instantiate(Resources::LoadTemplate("Units/TurretWeapon"), turretHologram->Position(),
                               turretHologram->Rotation());
  }
  NextPoint();
}

}  // namespace Qavo
