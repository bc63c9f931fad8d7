/*
 * Launches shells and carries them through flight to their explosion. A ShellRequest reaches
 * Shells, which creates the object, chooses a flight for its type and hands that to the object's
 * ShellBehavior. The behaviour then steps the flight with physics until a touch or the end of its
 * lifetime calls Explode. The flight pointer also marks a shell as live, so it is cleared on the
 * first explosion.
 */
#include "battle/weapons/shells.h"

#include "battle/combat/colliders_container.h"
#include "battle/combat/explosion_system.h"
#include "core/formats/text_format.h"
#include "core/settings/settings.h"
#include "engine/physics3d/physics.h"
#include "services/effects/ieffects.h"

namespace Qavo {

namespace {

Handle<Shells> instance;

// Null means that the shell cannot fly, as with a Grenade that has no trajectory. Create then
// gives the object up.
std::unique_ptr<Shell> MakeFlight(ShellType type, const ShellLaunch& launch) {
  if (type == ShellType::Missile) return std::make_unique<Missile>();
  if (type == ShellType::PhysicsGrenade) return std::make_unique<PhysicsGrenade>();
  if (type == ShellType::Grenade && !launch.trajectory.empty()) return std::make_unique<Grenade>();
  return nullptr;
}

}  // namespace

void Shell::Init(Rigidbody* body, ShellLaunch given) {
  rigidbody = body;
  launch = std::move(given);
  ColoredDebug::Log(fmt::format("{} Init: [{}]", GetName(body), GetName(launch.target.Get())), {"red"});
}

void Shell::Steer(Vec3 direction) {
  const Settings& settings = *launch.settings;
  // This is the share of the remaining turn made in one step: a step of 0.02 seconds and an
  // AngularSpeed of 5 give 0.1.
  const float blend = Time::PhysicsDelta() * settings[SettingName::AngularSpeed]->current;
  rigidbody->MoveRotation(Slerp(rigidbody->Rotation(), LookRotation(direction), blend));
  // The push is along the shell's own nose, not the wanted direction, so the shell flies a curve
  // while it turns.
  rigidbody->AddRelativeForce(kForward * settings[SettingName::Speed]->current);
}

void Missile::Step() {
  // The target's position is read anew each step, so a moving target is chased. Without a target
  // the shell makes for the fixed launch point.
  Steer((launch.target ? launch.target->Position() : launch.point) - rigidbody->Position());
}

void Grenade::Step() {
  // Past the last point there is nothing left to steer at, so the shell goes on the way it faces.
  if (currentPoint >= launch.trajectory.size()) return Steer(rigidbody->Rotation() * kForward);
  const Vec3 direction = launch.trajectory[currentPoint] - rigidbody->Position();
  // Within 2 units a point counts as reached. This step still steers at it, and the next one takes
  // the following point.
  if (glm::length(direction) < 2) ++currentPoint;
  Steer(direction);
}

void PhysicsGrenade::Init(Rigidbody* body, ShellLaunch given) {
  Shell::Init(body, std::move(given));
  // Multiplying by the mass makes the change of velocity equal to Speed: mass 2 and speed 10 give
  // an impulse of 20, which adds 10. The settings come from launch because given has already been
  // moved from.
  body->AddForce(body->Owner()->Forward() * launch.settings->Get(SettingName::Speed)->current * body->mass,
                 ForceMode::Impulse);
  body->AddTorque(Random::InsideUnitSphere(), ForceMode::Impulse);
}

void ShellBehavior::Describe(Fields<ShellBehavior>& fields) {
  fields.Optional("type", &ShellBehavior::type)
      .Required("rigidbody", &ShellBehavior::rigidbody)
      .Optional("vfxId", &ShellBehavior::vfxId);
}

void ShellBehavior::Init(Shared<Settings> weaponSettings, std::unique_ptr<Shell> flight) {
  settings = std::move(weaponSettings);
  shell = std::move(flight);
  // The lifetime is drawn afresh for each shell, and its end passes no touched collider.
  After(settings->Get(SettingName::LifeTime)->RandomValue(), [this] { Explode(nullptr); });
}

void ShellBehavior::OnPhysicsStep() {
  if (shell) shell->Step();
}

void ShellBehavior::OnTriggerEnter(Collider& other) {
  ICollider* receiver = ReceiverOf(&other);
  ITeam* side = receiver ? receiver->TeamController() : nullptr;
  // Only something on the shell's own team lets it pass. A wall, which has no receiver or side,
  // sets it off too.
  if (!side || side->Team() != team) Explode(&other);
}

void ShellBehavior::Explode(Collider* touched) {
  // A touch and the timer may both get here, and several touches may come before the object is
  // gone. Only the first finds a flight, so the effect and the explosion happen once.
  if (!std::exchange(shell, nullptr)) return;
  const Vec3 position = Owner()->Position();
  if (auto* effects = Instance<IEffects>()) effects->Play(vfxId, position, Owner()->Rotation());
  if (auto* explosions = Instance<IExplosionSystem>())
    explosions->Explosion({performerId, team, vfxId, position, touched, settings});
  Destroy(Owner());
}

void Shells::Describe(Fields<Shells>& fields) {
  fields.Base<ResourcesContainer>().Optional("shells", &Shells::shells);
}

Shells* Shells::Instance() { return instance; }

void Shells::OnCreated() {
  if (!instance) instance = this;
}

void Shells::Start() { Registry::AddSubscriber(StaticType::Master, this); }

void Shells::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::ShellRequest) return;
  // Parameters are picked by type and then by position, so a sender must keep the order: the
  // integers are shell, performer and team, and the vectors are the start and then the aimed
  // point.
  Create(parameters.Get<int>(0), parameters.Get<int>(1), parameters.Get<Vec3>(0), parameters.Get<Quat>(),
         {parameters.Get<SceneObject>(), parameters.Get<Vec3>(1), parameters.Get<Trajectory>(),
          parameters.Get<Shared<Settings>>()},
         parameters.Get<int>(2));
}

ShellBehavior* Shells::Create(int id, int performerId, Vec3 position, Quat rotation, ShellLaunch launch,
                              int team) {
  SceneObject* object = InstantiateResource(id, position, rotation);
  ColoredDebug::Log(fmt::format("Shell [{}] {}", id, object ? "exists!" : "does not exist!"),
                    {object ? "green" : "red"});
  if (!object) return nullptr;
  auto* behavior = object->GetComponent<ShellBehavior>();
  // Settings are required because the flight, the lifetime and the explosion all use them.
  std::unique_ptr<Shell> flight = behavior && launch.settings ? MakeFlight(behavior->type, launch) : nullptr;
  if (!flight) {
    Log::Error(
        "Shell [{}] cannot fly: it needs settings, a kind with a flight and, as a grenade, a trajectory", id);
    // The object already exists in the scene here, so a failed launch must remove it.
    DestroyNow(object);
    return nullptr;
  }
  // The service outlives a match, and its shells must not.
  object->SetParent(nullptr);
  // Taken before launch is moved away on the next line. The flight and the behaviour then share
  // the same settings.
  Shared<Settings> settings = launch.settings;
  flight->Init(behavior->rigidbody, std::move(launch));
  // This also starts the lifetime timer, so it comes after the flight has its body and launch
  // data.
  behavior->Init(std::move(settings), std::move(flight));
  behavior->SetTeam(team);
  behavior->performerId = performerId;
  return behavior;
}

}  // namespace Qavo
