/*
 * Runs a match on one device, from entering it to the return to the hangar. The state moves from
 * Outside through Loading and Opening to Open, and decides which messages are heeded. Enter resets
 * the match and enlists the player's unit; the Battle page then starts Open, which waits for the
 * battle UI and announces the units gathered so far. Enlist gives a unit its name, ID and team and
 * adds it to the master, while Announce places a bot, shows the unit and reports it. A unit
 * spawned once the state is Open is announced at once.
 */
#include "battle/match/local/local_connector.h"

#include "battle/assembly/units_loader.h"
#include "battle/bots/ai_dispatcher.h"
#include "battle/combat/collider_info.h"
#include "battle/combat/distance_calculator.h"
#include "battle/combat/hit_points_system.h"
#include "battle/combat/impacts.h"
#include "battle/entities/entities_container.h"
#include "battle/entities/shooter_services.h"
#include "battle/entities/weapon_data.h"
#include "battle/match/local/combatant.h"
#include "battle/match/local/local_master.h"
#include "battle/spawns/respawn_controller.h"
#include "core/formats/text_format.h"
#include "core/interfaces/localization.h"
#include "core/references/lookup.h"
#include "core/registry/scene_helpers.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "services/scenes/iscene_manager.h"
#include "ui/hub.h"
#include "ui/main_camera.h"

namespace Qavo {

namespace {

// The battle UI is made in the frame after its page, and starts in the one after that.
constexpr int kFramesUntilBattleUI = 3;

// The model of a weapon asset; empty for an empty slot.
std::string ModelOfEntity(int id) {
  // A negative ID, a missing container and an unknown ID all give an empty name, on which
  // ArmIfNamed leaves the unit's weapons as they are.
  auto* entities = id >= 0 ? Instance<IEntitiesContainer>() : nullptr;
  const IWeaponEntity* weapon = entities ? entities->GetWeaponByID(id) : nullptr;
  return weapon ? weapon->PrefabBattle() : "";
}

std::string ModelOfRecord(const std::string& id) {
  const auto* weapon = GetRef<ReferenceWeapon>(ReferenceType::Weapons, id);
  return weapon ? weapon->PrefabBattle() : "";
}

// An empty slot is a normal case, but Arm would log an error for a name it cannot find.
void ArmIfNamed(Combatant& unit, WeaponSlot slot, const std::string& model) {
  if (!model.empty()) unit.Arm(slot, model);
}

// Name plates show for whoever is under the crosshair.
void AddHighlighter() {
  auto* view = Instance<IMainCamera>();
  Camera* camera = view ? view->GetCamera() : nullptr;
  // The camera may outlast a match, and this keeps a second match from adding another highlighter
  // to it.
  if (!camera || camera->GetComponent<RaycastHighlighter>()) return;
  auto* highlighter = camera->Owner()->AddComponent<RaycastHighlighter>();
  highlighter->camera = camera;
  // SpawnWithTeam puts bots on the RemotePlayer layer, so without it in the mask the ray would
  // miss them.
  highlighter->mask = LayerMask::Of({"Default", "Unit_Enemy", "RemotePlayer"});
}

}  // namespace

// A field that the data leaves out keeps its default from the class.
void RoomSettings::Describe(Fields<RoomSettings>& fields) {
  fields.Optional("rules", &RoomSettings::rules).Optional("players", &RoomSettings::players);
}

void LocalConnector::Describe(Fields<LocalConnector>& fields) {
  fields.Optional("rooms", &LocalConnector::rooms)
      .Optional("createsRoom", &LocalConnector::createsRoom)
      .Optional("nicks", &LocalConnector::nicks)
      .Optional("nicksIn", &LocalConnector::nicksIn)
      .Optional("botWeapons", &LocalConnector::botWeapons)
      .Optional("bot", &LocalConnector::bot)
      .Optional("badge", &LocalConnector::badge);
}

void LocalConnector::Start() {
  for (const StaticType key : {StaticType::UI, StaticType::NetEventsDispatcher})
    Registry::AddSubscriber(key, this);
}

void LocalConnector::Reaction(Message message, const Parameters& parameters) {
  // Past this block a match is under way, so the cases below need not test for Outside.
  if (state == State::Outside) {
    if (message == Message::ToBattle && parameters.Get<bool>()) Enter(parameters.Get<GameMode>());
    return;
  }
  switch (message) {
    case Message::SetPage:
      // The Battle page also comes back after a menu. By then the state is past Loading, and the
      // match is not opened twice.
      if (state == State::Loading && parameters.Get<Page>() == Page::Battle) opening = StartRoutine(Open());
      break;
    case Message::NetMessageReceive: OnNetEvent(parameters.Get<NetEvent>(), Int(parameters)); break;
    case Message::StackWeaponTaken:
      // Before the match is open a weapon taken is not handed over here, as Open arms the player
      // from the profile.
      if (state == State::Open && master->Player())
        ArmIfNamed(*master->Player(), parameters.Get<WeaponSlot>(), ModelOfEntity(Int(parameters)));
      break;
    case Message::RespawnRequest:
      if (master->Player()) master->Player()->hitPoints->RespawnNow();
      break;
    case Message::Disconnect: Leave(); break;
    default: break;
  }
}

void LocalConnector::Enter(GameMode mode) {
  state = State::Loading;
  // A mode without a room of its own is played with the default settings.
  room = rooms.contains(mode) ? rooms[mode] : RoomSettings{};
  // Both count from zero in each match, so the first unit enlisted gets view ID 1.
  lastViewId = botsSpawned = 0;
  firstNick = Random::Range(0, static_cast<int>(nicks.size()));
  if (auto* rules = Instance<GameRules>()) rules->SetRules(room.rules);
  // Must come before Enlist, which adds the player to the master and counts its units to choose a
  // team.
  master->Reset(room.rules == Rules::TeamDeathmatch);
  if (auto* loader = Instance<UnitsLoaderBase>()) {
    // The player's unit needs its sync before it starts.
    loader->Select();
    Enlist(loader->currentUnit, true);
  }
  Event(Message::JoinRoom);
  // The last call before a start makes the dispatcher fill every free place, in time for the map's load.
  events->RaiseEventAll(NetEvent::PrepareToStartBattle, {1});
}

Routine LocalConnector::Open() {
  state = State::Opening;
  for (int frame = 0; frame < kFramesUntilBattleUI; ++frame) co_await NextFrame();
  // From here on SpawnWithTeam announces its own units. Those already in the master are announced
  // by the loop below with no wait between, so no unit is announced twice.
  state = State::Open;
  Hub::Send(Message::JoinRoom);
  Hub::Send(Message::SetTeam, {master->Team()});
  AddHighlighter();
  if (Combatant* player = master->Player()) ArmPlayer(*player);
  // Goes through a copy, since a receiver of these messages may add or remove units and so upset a
  // loop over the list itself.
  for (Combatant* unit : std::vector(master->Combatants())) Announce(*unit);
  if (createsRoom) Event(Message::CreateRoom);
}

// The waiting overlay shows the rules' own count-down.
void LocalConnector::OnNetEvent(NetEvent event, int value) {
  // A count of zero is not passed on: the start is told by the change of phase below.
  if (event == NetEvent::Timer && value > 0 && master->CurrentPhase() == GamePhase::WaitingForStart)
    events->RaiseEventAll(NetEvent::PrepareToStartBattle, {value});
  if (event == NetEvent::GamePhase && value == static_cast<int>(GamePhase::Game))
    events->RaiseEventAll(NetEvent::StartBattle);
}

void LocalConnector::Leave() {
  // Set first, so that messages caused by the steps below do not act on a match that is being
  // taken down.
  state = State::Outside;
  // Left running, the routine could wake after the exit and set the state to Open.
  opening.Stop();
  // Bots are found through the master's list, so this must come before the reset. The player's
  // unit is kept.
  for (Combatant* unit : master->Combatants())
    if (!unit->IsMine()) Destroy(unit->Owner());
  master->Reset(true);
  Registry::Reaction(StaticType::GameRules, Message::Disconnect);
  Event(Message::Disconnect);
  Hub::Send(Message::ToHangar);
  auto* scenes = Instance<ISceneManager>();
  const std::vector<IMapEntity*> hangars =
      scenes ? scenes->GetMapsByType(MapType::Hangar) : std::vector<IMapEntity*>();
  if (!hangars.empty())
    Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest, {hangars.front()->Path()});
}

// With 6 places, 5 bots spawned and one of them still counted as announced, the sum is 1 + 5 + 1 =
// 7, which the limit brings back to 6.
int LocalConnector::PlayersCount() const {
  const auto* dispatcher = Instance<IAIDispacther>();
  // While a bot is being spawned, the dispatcher still counts it as announced.
  return std::min(room.players, 1 + botsSpawned + (dispatcher ? dispatcher->CurrentBots() : 0));
}

SceneObject* LocalConnector::SpawnWithTeam(bool ai, const std::string& weaponId) {
  auto* loader = Instance<UnitsLoaderBase>();
  if (state == State::Outside || !loader || loader->container.empty()) return nullptr;
  SceneObject* object =
      loader->Create(Random::Range(0, static_cast<int>(loader->container.size())), true, ai);
  // A unit without AI is enlisted as the player's own.
  Combatant* unit = Enlist(object, !ai);
  // Without hit points it cannot take part, and is returned with no weapon, driver or
  // announcement.
  if (!unit) return object;

  object->GetOrAddComponent<ColliderInfo>();
  object->GetOrAddComponent<NetObjectsDisabler>();
  if (!weaponId.empty()) ArmIfNamed(*unit, WeaponSlot::Primary, ModelOfRecord(weaponId));
  if (ai) {
    // Bots take the listed weapons in turn: with three of them, the fourth bot has index 3 and
    // gets the first again.
    if (weaponId.empty() && !botWeapons.empty())
      unit->Arm(WeaponSlot::Primary, botWeapons[botsSpawned % botWeapons.size()]);
    auto* bonuses = object->GetOrAddComponent<BuffInteractor>();
    bonuses->type = BuffInteractorType::Unit;
    bonuses->AddSubscriber(unit);
    object->AddComponent<BotDriver>()->skill = bot;
    SetLayer(object, Layers::Index("RemotePlayer"));
    // Raised last, as the nickname and the weapon above are both chosen by this bot's index,
    // counted from 0.
    ++botsSpawned;
  }
  // The map's spawn points are not known yet in the frame that loads it.
  state == State::Open ? Announce(*unit) : object->SetActive(!ai);
  return object;
}

Combatant* LocalConnector::Enlist(SceneObject* unit, bool mine) {
  auto* hitPoints = unit ? unit->GetComponent<HitPointsSystem>() : nullptr;
  if (!hitPoints) return nullptr;
  auto* sync = unit->AddComponent<LocalSync>();
  sync->mine = mine;
  sync->viewId = ++lastViewId;
  // The unit is not yet in the master's list, so it does not count itself.
  sync->team = SmallerTeam();
  if (mine) {
    auto* profile = Instance<IProfile>();
    sync->nickName = profile ? profile->Login() : Translate("match_you");
    unit->GetOrAddComponent<DistanceCalculator>();
  } else {
    const auto* localization = Instance<ILocalization>();
    // A language with no list, or an empty one, falls back to the common nicknames.
    const auto own = localization ? nicksIn.find(NameOf(localization->CurrentLanguage())) : nicksIn.end();
    const std::vector<std::string>& names =
        own != nicksIn.end() && !own->second.empty() ? own->second : nicks;
    // Starting at name 4 of 6, the bot with index 3 gets (4 + 3) % 6 = 1. The start was drawn for
    // the common list, and the remainder also keeps it within a language's shorter one.
    sync->nickName =
        names.empty() ? fmt::format("bot_{}", botsSpawned) : names[(firstNick + botsSpawned) % names.size()];
  }
  // The three handles are set in the callback because OnCreated already uses the hit points, and
  // the sync too if a weapon is held.
  auto* combatant = unit->AddComponent<Combatant>([&](Combatant& added) {
    added.master = master.Get();
    added.sync = sync;
    added.hitPoints = hitPoints;
  });
  master->Add(combatant);
  return combatant;
}

// The player joins first, and so is in team 0.
int LocalConnector::SmallerTeam() const {
  // Two units in team 0 and one in team 1 give a lead of 1, and the next joins team 1. A tie goes
  // to team 0.
  int lead = 0;
  for (const Combatant* unit : master->Combatants()) lead += unit->sync->team == 0 ? 1 : -1;
  return lead > 0 ? 1 : 0;
}

void LocalConnector::ArmPlayer(Combatant& player) const {
  if (auto* profile = Instance<IProfile>()) {
    // The secondary takes the place of the weapon the unit was created with, and the primary then
    // goes beside it. An empty slot changes nothing.
    for (const WeaponSlot slot : {WeaponSlot::Secondary, WeaponSlot::Primary})
      ArmIfNamed(player, slot, ModelOfEntity(profile->GetWeaponIdInSlot(slot)));
  } else if (const auto* weapons = GetDatas<DataWeapons>(ReferenceType::Weapons);
             weapons && weapons->Current()) {
    player.Arm(WeaponSlot::Primary, weapons->Current()->PrefabBattle());
  }
}

// At one of its team's points, looked at in a random order: the first that no enemy sees and no unit
// crowds, or failing that the best of them, so that nobody is shot as he comes in and a match does not always
// start alike. A unit that leaves a place goes to another one if its side has any, and to one that no enemy
// has in his sights.
void LocalConnector::Place(Combatant& unit, std::span<const Vec3> left, std::span<const Ray> watched) const {
  // Room beyond this distance no longer improves a point's score.
  constexpr float kClear = 10;
  constexpr float kSamePlace = 3;
  constexpr float kInSights = 2;
  if (!respawnController) return;
  std::vector<Handle<SceneObject>> points = respawnController->GetNear(
      unit.sync->team, Vec3(0), std::numeric_limits<float>::max(), std::numeric_limits<int>::max());
  // A fair shuffle from the back. Among points of equal score the first one wins, so the order
  // decides.
  for (size_t i = points.size(); i > 1; --i)
    std::swap(points[i - 1], points[Random::Range(0, static_cast<int>(i))]);
  const SceneObject* point = nullptr;
  float best = -1;
  for (const SceneObject* candidate : points) {
    const Vec3 chest = candidate->Position() + (unit.Chest() - unit.Owner()->Position());
    // Measures how far the chest would be from the line, which needs a direction of length 1. For
    // a line from the origin along x, a chest at (10, 0, 1) is 10 along and 1 aside, so it is in
    // sights; one behind the origin is not.
    const auto inSights = [&](const Ray& line) {
      const Vec3 offset = chest - line.origin;
      const float along = glm::dot(offset, line.direction);
      return along > 0 && glm::length(offset - line.direction * along) < kInSights;
    };
    if (std::ranges::any_of(
            left, [&](Vec3 place) { return glm::distance(candidate->Position(), place) < kSamePlace; }) ||
        std::ranges::any_of(watched, inSights)) {
      // The first point ruled out is kept in case all are. The best score stays at -1, so any
      // point that passes the test replaces it.
      if (!point) point = candidate;
      continue;
    }
    float space = std::numeric_limits<float>::max();
    bool seen = false;
    for (const Combatant* other : master->Combatants()) {
      if (other == &unit) continue;
      space = std::min(space, glm::distance(other->Owner()->Position(), candidate->Position()));
      // Only living, active enemies can see, and only the Default layer blocks their view. Friends
      // and the dead still count as a crowd in the distance above.
      seen =
          seen || (other->IsAlive() && other->Owner()->Active() && master->AreEnemies(unit, *other) &&
                   !Physics::Linecast(other->Chest(), chest, LayerMask::Of({"Default"}), Triggers::Ignore));
    }
    // Being unseen is worth 20 and room at most 10, so a crowded hidden point beats a roomy one in
    // view: hidden with 4 units of room scores 24, seen with 15 scores 10.
    const float score = (seen ? 0 : 2 * kClear) + std::min(space, kClear);
    if (score > best) point = candidate;
    best = std::max(best, score);
    // 30 is the highest score there is, so the remaining points need no ray casts.
    if (best >= 3 * kClear) break;
  }
  // A team without points leaves the unit where it stands.
  if (!point) return;
  unit.Owner()->SetPosition(point->Position());
  unit.Owner()->SetRotation(point->Rotation());
}

void LocalConnector::Announce(Combatant& unit) {
  // A bot is placed while still hidden if it was spawned before the opening, so it does not show
  // at its old position. The player is not moved here.
  if (!unit.IsMine()) Place(unit);
  unit.Owner()->SetActive(true);
  unit.Wear(badge);
  Hub::Send(Message::Connected, {unit.Label(), unit.ID()});
  if (!unit.IsMine()) Hub::Send(Message::HighlighlerCreated, {&unit, unit.Team() == master->Team()});
  events->RaiseEventAll(NetEvent::PlayerInstatiated, {unit.GetComponent<INetPlayer>()});
}

}  // namespace Qavo
