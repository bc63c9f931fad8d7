/*
 * Turns one explosion message into a separate delayed hit on each receiver in range. Explosion
 * reads the blast's data and passes the message on, even when it carries no settings and nothing
 * is hit. ExplosionProcess picks one collider per receiver, and an ExplosionDelay routine for each
 * waits until the blast arrives.
 */
#include "battle/combat/explosion_system.h"

#include "battle/combat/colliders_container.h"
#include "core/settings/settings.h"
#include "engine/physics3d/physics.h"

namespace Qavo {

namespace {

constexpr float kBlastSpeed = 100;  // units a second

}  // namespace

void ExplosionSystem::Describe(Fields<ExplosionSystem>& fields) {
  fields.Optional("mask", &ExplosionSystem::mask);
}

void ExplosionSystem::Explosion(const Parameters& parameters) {
  if (auto settings = parameters.Get<Shared<Settings>>())
    ExplosionProcess(
        {parameters.Get<Vec3>(), std::move(settings), parameters.Get<int>(0), parameters.Get<int>(1)});
  Event(Message::Explosion, parameters);
}

void ExplosionSystem::ExplosionProcess(const Blast& blast) {
  std::vector<ICollider*> taken;
  const float radius = blast.settings->Get(SettingName::Radius)->current;
  for (Collider* collider : Physics::OverlapSphere(blast.centre, radius, mask)) {
    ICollider* target = ReceiverOf(collider);
    // Several colliders can lead to one receiver. Without this check it would be hit once per
    // collider; the first one found stands for it.
    if (!target || std::ranges::count(taken, target)) continue;
    taken.push_back(target);
    StartRoutine(ExplosionDelay(blast, target, collider));
  }
  Log::Info("[Explosion process]: {}; {}", taken.size(), blast.settings->ToString());
}

// The blast is taken by value, so its settings outlive the caller during the wait.
Routine ExplosionSystem::ExplosionDelay(Blast blast, Handle<ICollider> target, Handle<Collider> collider) {
  Log::Info(
      "ExplosionDelay: performerId: '{0}', point: '{1}', icollider: '{2}', collider: '{3}', settings: '{4}', "
      "team: '{5}'!",
      blast.performerId,
      fmt::format("({:.1f}, {:.1f}, {:.1f})", blast.centre.x, blast.centre.y, blast.centre.z), target->Name(),
      collider->Owner()->name, blast.settings->ToString(), blast.team);
  // The distance is measured once, before the wait: 25 units give a delay of 0.25 seconds.
  co_await Seconds(glm::distance(blast.centre, collider->Owner()->Position()) / kBlastSpeed);
  if (target) target->Process(blast.performerId, collider, *blast.settings, blast.centre, blast.team);
}

}  // namespace Qavo
