/*
 * Runs a unit's life from its first hit to its respawn. A hit enters through Process, the
 * processor turns it into damage, and the damage comes back through Damage or Die. Death starts a
 * timer on the device where the player is local, and the respawn is relayed from there to the
 * other copies. The processor refills the hit points and then calls RespawnComplete. Hit points,
 * net player and processor are fetched on first use, so they are reached through their accessors.
 */
#include "battle/combat/hit_points_system.h"

#include "battle/animation/animation_types.h"
#include "battle/animation/animator_system_base.h"
#include "battle/cameras/aiming_target.h"
#include "battle/combat/hit_points_container.h"
#include "battle/combat/hp_processors.h"
#include "battle/combat/impacts.h"
#include "battle/control/unit_controller.h"
#include "battle/match/match_services.h"
#include "battle/spawns/respawn_controller.h"
#include "core/registry/scene_helpers.h"
#include "core/settings/settings.h"
#include "engine/physics3d/collider.h"
#include "services/sounds/sound_settings.h"
#include "ui/game_state_handler.h"
#include "ui/hub.h"

namespace Qavo {

namespace {

constexpr float kRespawnClearance = 2;

// The match is exact, case included, and any other name gives 1. A damage of 20 becomes 200 on
// "Head", 30 on "Left" and 10 on "Foot".
float MultiplierByName(std::string_view name) {
  if (name == "Head") return 10;
  if (name == "Rear") return 2;
  if (name == "Left" || name == "Right") return 1.5f;
  return name == "Hand" || name == "Foot" ? 0.5f : 1;
}

template <class... Kinds>
void SubscribeFirstOfEach(HitPointsSystem& system) {
  // A kind that the unit lacks gives a null pointer, which the cast passes through as null, so it
  // is skipped.
  const auto subscribe = [&](auto* component) {
    if (auto* subscriber = dynamic_cast<ISubscriber*>(component)) system.AddSubscriber(subscriber);
  };
  (subscribe(system.GetComponentInChildren<Kinds>()), ...);
}

}  // namespace

void ColliderDependence::Describe(Fields<ColliderDependence>& fields) {
  fields.Optional("name", &ColliderDependence::name)
      .Required("collider", &ColliderDependence::collider)
      .Optional("multiplier", &ColliderDependence::multiplier)
      .Optional("type", &ColliderDependence::type);
}

void HitPointsSystem::Describe(Fields<HitPointsSystem>& fields) {
  fields.Optional("colliderDependences", &HitPointsSystem::colliderDependences)
      .Optional("layerOnDestroy", &HitPointsSystem::layerOnDestroy);
}

// Replaces any configured colliderDependences with a list built from the colliders found under the
// unit.
void HitPointsSystem::Init() {
  colliders = CollidersUnder(Owner());
  colliderDependences.clear();
  for (Collider* collider : colliders) {
    const std::string& name = collider->Owner()->name;
    colliderDependences.push_back({name, collider, MultiplierByName(name)});
  }
  container = GetComponent<SettingsContainer>();
}

void HitPointsSystem::Start() {
  std::vector services{StaticType::Statistics, StaticType::Master, StaticType::BattleRankSystem};
  // Only the player's own unit reports to the main camera.
  if (IsMine()) services.push_back(StaticType::MainCamera);
  for (const StaticType key : services) {
    if (Exists(key)) AddSubscriber(Instance(key));
    if (!Exists(key)) Log::Warning("Subscriber is null! {0}", Name());
  }
  SubscribeFirstOfEach<IAnimatorHandler, ISoundSettings, IHitHandler, IUnitController>(*this);
  // This subscription is what brings ImpactApplied to Reaction, and so a bonus to the HUD.
  if (auto* bonuses = GetComponent<BuffInteractor>()) bonuses->AddSubscriber(this);

  // Without colliders from Init, the configured list supplies them. This must come before
  // AddCollidable, which makes them lead to this unit.
  if (colliders.empty())
    for (const ColliderDependence& dependence : colliderDependences) colliders.push_back(dependence.collider);
  if (auto* registry = Instance<ICollidersContainer>()) registry->AddCollidable(colliders, this);
  if (auto* registry = Instance<IHitPointsContainer>()) registry->Register(this);

  if (auto* animatorSystem = GetComponent<AnimatorSystemBase>()) AddSubscriber(animatorSystem);
  for (IAimingTarget* target : Owner()->GetComponentsInChildren<IAimingTarget>())
    aimingTargets.emplace_back(target);
}

void HitPointsSystem::Reaction(Message message, const Parameters&) {
  if (message == Message::ImpactApplied) ShowHitPoints();
}

void HitPointsSystem::OnDestroyed() {
  if (auto* master = Instance<IMaster>()) master->RemoveHPSystem(this);
  if (auto* registry = Instance<ICollidersContainer>()) registry->RemoveCollidable(colliders);
  if (auto* registry = Instance<IHitPointsContainer>()) registry->UnRegister(this);
}

// Looked up on first use and kept. Null for a unit without a net player, which then counts as not
// mine, in team 0, with view id -1.
INetPlayer* HitPointsSystem::Player() const {
  if (!player) player = GetComponent<INetPlayer>();
  return player;
}

// The call to Player must come first, because it fills the field that the second half reads.
bool HitPointsSystem::IsMine() const { return Player() && player->IsMine(); }

int HitPointsSystem::Team() const { return Player() ? player->TeamID() : 0; }

int HitPointsSystem::ViewID() const { return Player() && player->Sync() ? player->Sync()->ViewID() : -1; }

const Shared<Clamper>& HitPointsSystem::HitPoints() {
  // Stays null until Init has found a settings container; later calls try again.
  if (!hitPoints && container) hitPoints = container->GetSetting(SettingName::HP);
  return hitPoints;
}

// A unit without hit points counts as dead, so it takes no damage.
bool HitPointsSystem::IsAlive() { return HitPoints() && !hitPoints->Minimum(); }

// If a collider is listed twice, the last entry wins.
float HitPointsSystem::MultiplierOf(const Collider* collider) const {
  float multiplier = 1;
  for (const ColliderDependence& dependence : colliderDependences)
    if (collider && dependence.collider == collider) multiplier = dependence.GetMultiplier(collider);
  return multiplier;
}

HPSystemProcessor& HitPointsSystem::Processor() {
  if (!processor) SetProcessor(std::make_shared<SimpleHPSystemProcessor>());
  return *processor;
}

// The processor copies the pointer to the hit points in its Init and does not ask again, so give
// it one only after this unit's own Init.
void HitPointsSystem::SetProcessor(Shared<HPSystemProcessor> other) {
  processor = std::move(other);
  if (processor) processor->Init(this);
}

void HitPointsSystem::Process(int performerId, Collider* collider, const Settings& parameters, Vec3,
                              int team) {
  Log::Info("[{}] Process: {}", Name(), parameters.ToString());
  Processor().Process(performerId, collider, parameters, team);
}

// The relay goes first, so that a deadly hit sends its Damage event ahead of the PlayerDead event
// that Die raises. The result comes from the local copy.
bool HitPointsSystem::Damage(int performerId, ColliderType colliderType, float damage) {
  if (auto* relay = Instance<IHitPointsContainer>())
    relay->Damage(ViewID(), damage, performerId, colliderType);
  return DamageReceive(performerId, colliderType, damage);
}

bool HitPointsSystem::DamageReceive(int performerId, ColliderType colliderType, float damage) {
  const std::string hit = fmt::format("{0} Damage: {1}; Performer: {2}; Collider: {3}", Name(), damage,
                                      performerId, colliderType);
  Log::Warning("{}", hit);
  // Keeps a dead unit from dying again on later hits. It also makes sure that hitPoints is set
  // before it is used below.
  if (!IsAlive()) {
    Log::Error("{}! Hit Points MINIMUM! Respawn, please!", hit);
    return false;
  }
  hitPoints->current -= damage;
  ShowHitPoints();
  onDamaged(performerId, damage, colliderType);
  // Checked after onDamaged, so a listener that restores hit points there can still prevent the
  // death.
  if (IsAlive()) return false;
  Die(performerId, colliderType);
  return true;
}

void HitPointsSystem::ShowHitPoints() {
  if (IsMine() && HitPoints())
    Hub::Send(Message::ParameterChanged, {SettingName::HP, hitPoints->current, hitPoints->max});
}

// Reached from DamageReceive and from a processor that lowers the hit points itself. It neither
// checks nor changes them, so the caller must have found the unit dead.
void HitPointsSystem::Die(int performerId, ColliderType colliderType) {
  Log::Warning("{0} Die: Performer: {1}; Collider: {2}", Name(), performerId, colliderType);
  Event(Message::Destroy,
        {Team(), ViewID(), performerId, colliderType == ColliderType::Head, DestroyType::HPSystem});
  if (!layerOnDestroy.empty()) SetLayer(Owner(), Layers::Index(layerOnDestroy));
  if (IsMine()) Hub::Send(Message::Result, {ResultContext::PlayerDead, true});
  // Only here does the respawn timer start. Copies on other devices wait for the Respawn event,
  // which ends in RespawnReceive.
  if (Player() && player->IsLocal()) {
    if (auto* events = Instance<INetEventsDispatcher>())
      events->RaiseEventAll(NetEvent::PlayerDead, {ViewID(), performerId});
    // The handle also serves as the sign that a respawn is pending, which RespawnNow tests.
    respawning = After(kRespawnSeconds, [this] { RespawnAtTeamPoint(); });
  }
  for (IAimingTarget* target : aimingTargets)
    if (target) target->Send();
}

void HitPointsSystem::RespawnNow() {
  // Does nothing for a unit that is not waiting, so a living one is not moved.
  if (respawning) RespawnAtTeamPoint();
}

void HitPointsSystem::RespawnAtTeamPoint() {
  auto* spawns = Instance<IRespawnController>();
  Respawn(spawns ? spawns->GetPoint(Team(), kRespawnClearance) : nullptr);
}

void HitPointsSystem::Respawn(const SceneObject* point) {
  // Also the case when there is no respawn service: the unit comes back where it fell.
  const SceneObject* place = point ? point : Owner();
  RespawnReceive(place->Position(), place->Rotation());
  if (auto* relay = Instance<IHitPointsContainer>())
    relay->Respawn(ViewID(), place->Position(), place->Rotation());
}

void HitPointsSystem::RespawnReceive(Vec3 position, Quat rotation) {
  // Ends a wait still running here, or the timer would respawn the unit a second time.
  respawning.Stop();
  Owner()->SetPosition(position);
  Owner()->SetRotation(rotation);
  // The processor refills the hit points and calls RespawnComplete, which finishes the job.
  Processor().Respawn();
}

// Called by the processor once the hit points are full, so the HUD gets the new value. The layer
// set here undoes the one that Die gave the unit.
void HitPointsSystem::RespawnComplete() {
  SetLayer(Owner(), Layers::Index(IsMine() ? "LocalPlayer" : "RemotePlayer"));
  ShowHitPoints();
  if (IsMine()) Hub::Send(Message::Result, {false});
  Event(Message::Respawn);
}

// Looked up on every call, not kept. Without a net player the answers are false, team 0 and owner
// 0.
bool HitPointsSystemHandler::IsMine() const {
  auto* netPlayer = GetComponent<INetPlayer>();
  return netPlayer && netPlayer->IsMine();
}

int HitPointsSystemHandler::Team() const {
  auto* netPlayer = GetComponent<INetPlayer>();
  return netPlayer ? netPlayer->TeamID() : 0;
}

int HitPointsSystemHandler::OwnerID() const {
  auto* netPlayer = GetComponent<INetPlayer>();
  return netPlayer ? netPlayer->PlayerID() : 0;
}

}  // namespace Qavo
