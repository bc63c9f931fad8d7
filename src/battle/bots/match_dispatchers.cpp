/*
 * Keeps a match supplied with bots, driven by the messages it receives. While a room waits, bots
 * are only announced as connected, first on a timer and then by the countdown; after the map
 * loads, a routine spawns a unit for each one announced. Both stages share currentBots, which goes
 * up with an announcement and down with a spawn. The sniper duel skips the announcing and spawns
 * units with brains as soon as a room is created.
 */
#include "battle/bots/match_dispatchers.h"

#include "battle/bots/ai.h"
#include "battle/combat/collider_info.h"
#include "battle/entities/weapon_data.h"
#include "battle/match/match_services.h"
#include "core/references/lookup.h"
#include "services/ways/ways_container.h"
#include "ui/hub.h"

namespace Qavo {

void AIDispacther::Describe(Fields<AIDispacther>& fields) {
  fields.Optional("timeToInstantiation", &AIDispacther::timeToInstantiation)
      .Optional("maxBots", &AIDispacther::maxBots)
      .Optional("instantiationDelay", &AIDispacther::instantiationDelay)
      .Optional("spawnDelay", &AIDispacther::spawnDelay);
}

void AIDispacther::Start() {
  AIDispatcherBase::Start();
  for (const StaticType key : {StaticType::NetEventsDispatcher, StaticType::UI, StaticType::SceneManager})
    Registry::AddSubscriber(key, this);
}

void AIDispacther::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::LevelLoaded: {
      // Only a message that carries false means the hangar; true, or no flag at all, means a
      // battle map.
      const bool hangar = parameters.Has<bool>() && !parameters.Get<bool>();
      // The hangar is tested first so that it leaves spawnArmed set. A battle map clears it, and a
      // second load in the same match spawns nothing.
      if (!hangar && std::exchange(spawnArmed, false) && !spawnRoutine)
        spawnRoutine = StartRoutine(SpawnAnnounced());
      break;
    }
    case Message::NetMessageReceive:
      if (parameters.Get<NetEvent>() != NetEvent::PrepareToStartBattle) break;
      FillRoom(Int(parameters));
      // Any such countdown message ends the timer, even one with more than 10 seconds left, for
      // which FillRoom adds no bots.
      timerRoutine.Stop();
      break;
    case Message::JoinRoom:
      spawnArmed = true;
      timerRoutine.Stop();
      timerRoutine = StartRoutine(AddOverTime());
      break;
    case Message::Disconnect:
    case Message::ToHangar:
      StopAllRoutines();
      currentBots = 0;
      spawnArmed = true;
      break;
    default: break;
  }
}

int AIDispacther::FreePlaces() const {
  return connector ? connector->MaxPlayersCount() - connector->PlayersCount() : 0;
}

void AIDispacther::FillRoom(int secondsLeft) {
  if (secondsLeft > 10) return;
  const int free = FreePlaces();
  // A third at a time while the countdown runs: 9 free places get 3 bots. With 3 or fewer free, or
  // in the last second, all are filled.
  AddBots(secondsLeft > 1 && free > 3 ? free / 3 : free);
}

void AIDispacther::AddBots(int count) {
  constexpr int kFirstBotId = 8000;
  for (int i = 0; i < count; ++i) {
    // Named before the count goes up and numbered after it, so the first bot is bot_0 with id
    // 8001.
    const std::string name = fmt::format("bot_{}", currentBots++);
    Log::Warning("Bot Connected: {0}", name);
    Hub::Send(Message::Connected, {name, currentBots + kFirstBotId});
    connector->CheckOnStart();
  }
}

Routine AIDispacther::AddOverTime() {
  co_await Seconds(timeToInstantiation);
  while (connector && currentBots < std::min(maxBots, connector->MaxPlayersCount())) {
    // Whole division: 9 free places give 1 bot and fewer than 5 give none, which leaves the last
    // places to the countdown.
    AddBots(FreePlaces() / 5);
    co_await Seconds(instantiationDelay);
  }
}

Routine AIDispacther::SpawnAnnounced() {
  while (connector && currentBots > 0) {
    --currentBots;  // first, or the room would count this bot twice as it arrives
    connector->SpawnWithTeam(true, "");
    Log::Warning("Bot Instantiated: bot_{0}", currentBots);
    co_await Seconds(spawnDelay);
  }
}

void AIDispatcherSniperDuel::Describe(Fields<AIDispatcherSniperDuel>& fields) {
  fields.Optional("maxBotsCount", &AIDispatcherSniperDuel::maxBotsCount);
}

void AIDispatcherSniperDuel::Reaction(Message message, const Parameters&) {
  if (message != Message::CreateRoom) return;
  auto* connector = Instance<IConnector>();
  for (int i = 0; connector && i < maxBotsCount; ++i) SpawnSniper(*connector);
}

void AIDispatcherSniperDuel::SpawnSniper(IConnector& connector) {
  const auto* weapons = GetDatas<DataWeapons>(ReferenceType::Weapons);
  const IWeaponEntity* weapon = weapons ? weapons->Random() : nullptr;
  SceneObject* bot = connector.SpawnWithTeam(true, weapon ? weapon->Id() : "");
  if (!bot) return;
  bot->GetOrAddComponent<ColliderInfo>()->Init();
  const auto brain = std::make_shared<AISniperDuel>(bot);
  brain->main = true;
  bot->GetComponent<IUnitController>()->SetAI(brain);
  // Calmness is the status a new brain starts in, so the search has to be filed under it.
  brain->AddAction(AIStatus::Calmness, ActionsFactory::CreateSearch(true, 0.01f, brain.get()));
  Log::Error("Create Search");
  bot->GetOrAddComponent<NetObjectsDisabler>()->Init();
}

void AIAutoSpawner::Describe(Fields<AIAutoSpawner>& fields) {
  fields.Optional("count", &AIAutoSpawner::count);
}

Routine AIAutoSpawner::DrawWays() {
  while (count > 0) {
    co_await Seconds(10);
    // Lowered after the wait, whether or not there are ways to draw from: a count of 5 runs out
    // after 50 seconds.
    --count;
    if (auto* ways = Instance<IWays>()) ways->GetRandom();
  }
}

}  // namespace Qavo
