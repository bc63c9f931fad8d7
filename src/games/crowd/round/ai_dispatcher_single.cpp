/*
 * Populates the town for a round and clears it afterwards. StartGame launches the Bots routine,
 * which fills a pool of neutrals, releases a first batch, adds the bot crowds and then tops up the
 * neutrals until the pool is empty. Every unit that enters play goes through SetBot, which gives
 * it a brain, counts it in `teams` and lists it in `bots`. The routines spread their work over
 * frames, so objects may vanish between steps. The units' data arrives with the loaded profile,
 * which must come before the first round.
 */
#include "games/crowd/round/ai_dispatcher_single.h"

#include "battle/animation/animator_system_base.h"
#include "battle/match/match_types.h"
#include "battle/spawns/respawn_controller.h"
#include "core/data/payer.h"
#include "core/helpers/random_helpers.h"
#include "core/interfaces/localization.h"
#include "core/references/lookup.h"
#include "core/references/price_list.h"
#include "core/references/rank_system.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/platform/device.h"
#include "games/crowd/round/ai_torvins.h"
#include "games/crowd/round/crowd_layers.h"
#include "games/crowd/round/customizer_crowd.h"
#include "games/crowd/round/player_crowd.h"
#include "games/crowd/round/recruiter.h"
#include "ui/hub.h"

namespace Qavo::Crowd {
namespace {

// How much room a spawn point must have.
constexpr float kRoomForWalker = 2, kRoomForLeader = 50;
constexpr float kBatchShare = 0.1f;  // of the missing neutrals, in one top-up
constexpr int kBigStart = 10;

// A crowd without a rank counts as level 1.
int64_t LevelOf(PlayerCrowd& crowd) { return crowd.GetRank() ? crowd.GetRank()->Level() : 1; }

// Bots of a low rank see further for neutrals, and leave the others in peace for longer.
void Temper(AI& brain, int64_t level) {
  // Above level 6 the brain keeps its values. An aggression count of 80 becomes 240 up to level 3
  // and 160 from level 4 to 6.
  if (level > 6) return;
  brain.agressionCount *= level <= 3 ? 3 : 2;
  brain.searchDistance = level <= 3 ? 70 : 40;
}

}  // namespace

void AIDispatcherSingle::Describe(Fields<AIDispatcherSingle>& fields) {
  using Self = AIDispatcherSingle;
  fields.Optional("maxNeutralsCount", &Self::maxNeutralsCount)
      .Optional("maxNeutralsOnScene", &Self::maxNeutralsOnScene)
      .Optional("referenceMemoryMax", &Self::referenceMemoryMax)
      .Optional("botsCount", &Self::botsCount)
      .Optional("timer", &Self::timer)
      .Optional("agression", &Self::agression)
      .Optional("killBonus", &Self::killBonus)
      .Optional("bonusProbability", &Self::bonusProbability)
      .Optional("teamMaterialOnSkins", &Self::teamMaterialOnSkins)
      .Optional("nicks", &Self::nicks)
      .Optional("nicksJson", &Self::nicksJson)
      .Required("poolParent", &Self::poolParent);
}

void AIDispatcherSingle::Start() {
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::Localization, this);
  // A device with 1536 megabytes against a reference of 3072 gets 0.5, and one with more than the
  // reference stays at 1.
  const float share =
      Clamp01(static_cast<float>(Device::MemoryMegabytes()) / static_cast<float>(referenceMemoryMax));
  for (Clamper* size : {&maxNeutralsCount, &maxNeutralsOnScene}) size->current = size->GetPercent(share);
  // Has to be noted before ReadNicks fills the list, or nicks set in the fields could not be told
  // from those read from the JSON.
  nicksFromJson = nicks.empty();
  ReadNicks();
}

// Again only when the player has changed the language, at once for the names of the cup's rivals.
void AIDispatcherSingle::ReadNicks() {
  const auto* localization = Instance<ILocalization>();
  const std::string language = localization ? NameOf(localization->CurrentLanguage()) : "";
  // The language is remembered only when the nicks come from the JSON. Its starting value "-"
  // names no language, so the first call does read the list.
  if (!nicksFromJson || std::exchange(nicksLanguage, language) == language) return;
  const Json& own = nicksJson[language];
  nicks.clear();
  // A language without a list of its own falls back to the common one.
  for (const Json& nick : (own.Items().empty() ? nicksJson["nicks"] : own).Items())
    nicks.push_back(nick.AsString());
}

void AIDispatcherSingle::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ProfileLoaded) dataUnits = GetDatas<DataUnitsCrowd>(ReferenceType::Units);
  if (message == Message::TranslateAll) ReadNicks();
  if (message == Message::GamePhase) {
    if (parameters.Get<GamePhase>() == GamePhase::Game) StartGame();
    if (parameters.Get<GamePhase>() == GamePhase::Result) EndGame();
  }
  if (message == Message::SetPage) {
    if (parameters.Get<Page>() == Page::Respawn) EndGame();
    if (parameters.Get<Page>() == Page::Base) DestroyBots();
  }
}

void AIDispatcherSingle::StartGame() {
  started = true;
  ReadNicks();
  // The old routine is stopped before the counts are cleared, so that it cannot add units to the
  // new round.
  botsRoutine.Stop();
  teams.clear();
  number = 0;
  botsRoutine = StartRoutine(Bots());
}

void AIDispatcherSingle::EndGame() {
  // Both the respawn page and the result phase lead here, and clearing `started` makes the second
  // call do nothing. It also stops SpawnBots from adding units.
  if (!std::exchange(started, false)) return;
  botsRoutine.Stop();
  for (AI* brain : bots) {
    // A handle is null once its brain is gone.
    if (!brain) continue;
    brain->enabled = false;
    PController& controller = *brain->pController;
    controller.Enable(false);
    // Switching off the brain and the controller does not clear the speed the body already has, so
    // it is set to zero as well.
    controller.GetRigidbody()->velocity = Vec3(0);
    if (AnimatorSystemBase* animation = controller.GetAnimatorSystem()) animation->Move(Vec3(0), 0);
  }
}

void AIDispatcherSingle::DestroyBots() {
  started = false;
  botsRoutine.Stop();
  // Units in play are listed in `bots` and waiting ones in `pool`, never in both, as a unit leaves
  // the pool before SetBot lists it. The two loops therefore destroy each unit once.
  for (const AI* brain : std::exchange(bots, {})) {
    if (brain) Destroy(brain->unit);
  }
  for (const ColliderInfo* unit : std::exchange(pool, {})) {
    if (unit) Destroy(unit->Owner());
  }
}

Routine AIDispatcherSingle::Bots() {
  FillPool();
  // With 250 neutrals wanted on the scene, the first batch is 25, released one per frame.
  co_await TakeFromPool(static_cast<int>(maxNeutralsOnScene.current * kBatchShare));
  for (int team = 1; team <= botsCount; ++team) co_await AddCrowd(team);
  co_await TopUp();
}

void AIDispatcherSingle::FillPool() {
  for (int made = 0; static_cast<float>(made) < maxNeutralsCount.current; ++made) {
    // Pooled units skip SetBot, so they have no brain and are not counted until they are taken
    // out. The first failure to find a spawn point ends the filling.
    ColliderInfo* unit = InstantiateBotToPool(kNeutralTeam, *dataUnits->Neutral());
    if (!unit) return;
    // The unit and its model are moved separately, and GetBotFromPool has to undo both.
    unit->Owner()->SetParent(poolParent);
    unit->Model()->SetParent(poolParent);
    pool.emplace_back(unit);
  }
}

Routine AIDispatcherSingle::AddCrowd(int team) {
  DataUnitCrowd* neutral = dataUnits->Neutral();
  // About half of the leaders wear the neutral design. The others draw a skin that is neither
  // neutral nor the player's current one, and get the neutral design if no such skin exists.
  DataUnitCrowd* skin =
      Random::Range(0, 101) <= 50 ? nullptr : dataUnits->GetRandom({neutral, dataUnits->Current()});
  const ColliderInfo* leader = InstantiateBot(team, skin ? *skin : *neutral);
  if (!leader) co_return;
  const Handle<PlayerCrowd> crowd = PlayerCrowd::Of(*leader);
  crowd->nick = FreeNick();
  co_await NextFrame();

  // The crowd is checked again before each follower, because it can die or be destroyed during the
  // frames in between.
  for (int left = crowd ? StartingFollowers(*crowd) : 0; left > 0 && crowd && !crowd->isDead; --left) {
    // A follower starts as a counted neutral at the leader's position, and the recruiter then
    // takes it over. If that yields a point, the unit is moved there.
    ColliderInfo* unit = AddNeutral(crowd->Owner()->Position());
    if (const SceneObject* point = crowd->recruiter->SetMine(unit, false))
      unit->Owner()->SetPosition(point->Position());
    co_await NextFrame();
  }
}

// One that no crowd of the round wears, the fallen included, as they all stand in its result; any once they
// are all taken.
std::string AIDispatcherSingle::FreeNick() const {
  const std::vector<PlayerCrowd*> crowds = Scene::FindComponents<PlayerCrowd>(Inactive::Include);
  std::vector<std::string> free;
  for (const std::string& nick : nicks) {
    if (std::ranges::none_of(crowds, [&nick](const PlayerCrowd* crowd) { return crowd->nick == nick; }))
      free.push_back(nick);
  }
  // With fewer nicks than crowds, repeats are accepted rather than leaving a crowd unnamed.
  return RandomElement(free.empty() ? nicks : free);
}

// What the ranks have given a player of that level, and now and then a big start.
int AIDispatcherSingle::StartingFollowers(PlayerCrowd& crowd) const {
  const int64_t level = LevelOf(crowd);
  double count = 0;
  // Level 6 adds up ranks 2, 3 and 4, while levels up to 3 add nothing. Only the first reward of
  // each rank counts.
  for (int index = 2; index <= level - 2; ++index) {
    const auto& rewards = Instance<IRankSystem>()->GetRank(index)->Rewards()->items;
    if (!rewards.empty()) count += rewards.front()->GetAmount(payer);
  }
  const bool bigStart = level >= 4 && Random::Fraction() < bonusProbability;
  return static_cast<int>(count) + (bigStart ? kBigStart : 0);
}

Routine AIDispatcherSingle::TopUp() {
  while (!pool.empty()) {
    co_await Seconds(timer);
    // With 250 wanted and 150 present, 100 are missing and 10 are released. The share shrinks as
    // the gap closes, so the minimum of 1 keeps the last few coming.
    const float missing = maxNeutralsOnScene.current - static_cast<float>(teams[kNeutralTeam]);
    if (missing > 0) co_await TakeFromPool(static_cast<int>(std::max(missing * kBatchShare, 1.f)));
  }
}

Routine AIDispatcherSingle::TakeFromPool(int count) {
  // Taking the unit is part of the condition, so an empty pool ends the batch early.
  for (int i = 0; i < count && GetBotFromPool(kNeutralTeam, *dataUnits->Neutral()); ++i) co_await NextFrame();
}

ColliderInfo* AIDispatcherSingle::InstantiateBotToPool(int team, DataUnitCrowd& skin) {
  const bool leads = team != kNeutralTeam;
  // Leaders also use the spawn points of the neutral team and differ only in the room they ask
  // for.
  const SceneObject* point =
      respawnController->GetPoint(kNeutralTeam, leads ? kRoomForLeader : kRoomForWalker);
  if (!point) return nullptr;
  const ReferenceUnitCrowd& design = *skin.Reference();
  // Neutral walkers keep the material of their design. A leader gets the team's material on the
  // neutral design, and on other skins only if the setting asks for it.
  const bool inTeamColor = leads && (design.isNeutral || teamMaterialOnSkins);
  return CreateUnit(skin, inTeamColor ? gameManager->GetMaterial(team) : design.material, point->Position(),
                    point->Rotation());
}

ColliderInfo* AIDispatcherSingle::InstantiateBot(int team, DataUnitCrowd& skin) {
  ColliderInfo* unit = InstantiateBotToPool(team, skin);
  // Without a spawn point the unit is null, which SetBot ignores, so null simply reaches the
  // caller.
  SetBot(unit, team, &skin);
  return unit;
}

ColliderInfo* AIDispatcherSingle::GetBotFromPool(int team, DataUnitCrowd& skin) {
  if (pool.empty()) return nullptr;
  ColliderInfo* unit = pool.front();
  pool.pop_front();
  unit->Owner()->SetParent(nullptr);
  unit->Model()->SetParent(nullptr);
  SetBot(unit, team, &skin);
  return unit;
}

ColliderInfo* AIDispatcherSingle::AddNeutral(Vec3 position) {
  DataUnitCrowd& skin = *dataUnits->Neutral();
  // Needs neither a spawn point nor the pool, so followers and bonus walkers do not use up the
  // supply.
  ColliderInfo* unit = CreateUnit(skin, skin.Reference()->material, position);
  SetBot(unit, kNeutralTeam, &skin);
  return unit;
}

void AIDispatcherSingle::SpawnBots(Vec3 position, int count) {
  if (!started) return;
  for (int i = 0; i < (count == -1 ? killBonus : count); ++i) {
    if (ColliderInfo* unit = AddNeutral(position + Flat(Random::InsideUnitSphere() * 2.f)))
      unit->spawned = true;
  }
}

void AIDispatcherSingle::SetBot(ColliderInfo* bot, int team, Data* data) {
  if (!bot) return;
  SceneObject& object = *bot->Owner();
  IUnitController* controller = gameManager->PrepareToBattle(&object, data->referenceId, false, team);
  const auto brain = std::make_shared<AITorvins>(&object);
  controller->SetAI(brain);
  brain->neutral = team == kNeutralTeam;
  // Only leaders are set up with a team of their own here, since followers enter as neutrals.
  brain->main = !brain->neutral;
  brain->agressionCount = static_cast<int>(agression.RandomValue());
  brain->SetAttackDistance(brain->main ? 7 : 3);
  brain->spawns = respawnController->GetNear(kNeutralTeam, object.Position(), 30, 3);
  brain->AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(false, 0.01f, brain.get()));

  // "Walker(Clone)" becomes "Bot[Walker]", and a name without the suffix is kept whole.
  object.name = "Bot[" + object.name.substr(0, object.name.find("(Clone)")) + "]";
  if (brain->main) {
    // Comes before the name is extended, so that the name shows the adjusted aggression. Only
    // leaders are adjusted, by the level of their own crowd.
    Temper(*brain, LevelOf(*PlayerCrowd::Of(*bot)));
    object.name += fmt::format("; Team: {}; Number: {}; Agression:{}; Spawns: {}", team, number,
                               brain->agressionCount, brain->spawns.size());
  }
  // TopUp compares this count for the neutral team with the number wanted on the scene.
  ++teams[team];
  ++number;
  bots.emplace_back(brain);
}

void AIDispatcherSingle::SetOwner(int oldTeam, int newTeam, AI*) {
  // Only the counts move, and `bots` still lists the unit. A neutral that joins a crowd lowers the
  // neutral count, which lets TopUp release another.
  --teams[oldTeam];
  ++teams[newTeam];
}

}  // namespace Qavo::Crowd
