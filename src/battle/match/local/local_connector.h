#pragma once

#include "battle/control/game_modes.h"
#include "battle/match/game_rules.h"
#include "battle/match/local/bot_driver.h"
#include "battle/match/match_services.h"

namespace Qavo {

class Combatant;
class LocalMaster;

// The kind of match behind a mode's battle button.
struct RoomSettings {
  static void Describe(Fields<RoomSettings>& fields);

  Rules rules = Rules::TeamDeathmatch;
  int players = 6;  // the human included
};

// A room on one device, with bots in the other players' places.
//
// ToBattle [mode, true] enters it and has the bot dispatcher fill it. Once the battle page is up it opens:
// the units take their places and are announced, which starts the rules' count-down. Disconnect, sent to it
// or through the hub, ends the match and goes back to the hangar.
class LocalConnector : public StaticBehaviour, public IConnector {
 public:
  static void Describe(Fields<LocalConnector>& fields);
  // It hears ToBattle before any map is asked for.
  LocalConnector() : StaticBehaviour(Walk::ByPosition) { startOrder = -5; }
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  bool IsMaster() const override { return true; }
  int MaxPlayersCount() const override { return room.players; }
  int PlayersCount() const override;
  // Nothing waits for a full room: the rules start the count-down.
  void CheckOnStart() override {}
  SceneObject* SpawnWithTeam(bool ai, const std::string& weaponId) override;
  // Puts a unit at one of its side's points, away from those it `left` and from the lines along which
  // enemies aim if it can; see the definition.
  void Place(Combatant& unit, std::span<const Vec3> left = {}, std::span<const Ray> watched = {}) const;

  std::map<GameMode, RoomSettings> rooms;
  bool createsRoom = false;  // on opening it sends CreateRoom, for a dispatcher that spawns its bots then
  std::vector<std::string> nicks;                           // of bots
  std::map<std::string, std::vector<std::string>> nicksIn;  // by language, in place of those
  std::vector<std::string>
      botWeapons;  // models, handed out in turn; without any, bots keep the units loader's
  BotSkill bot;
  Template badge;  // see Combatant::Wear

 private:
  enum class State { Outside, Loading, Opening, Open };

  void Start() override;
  void Enter(GameMode mode);
  Routine Open();
  void Leave();
  void OnNetEvent(NetEvent event, int value);

  Combatant* Enlist(SceneObject* unit, bool mine);
  int SmallerTeam() const;
  void ArmPlayer(Combatant& player) const;
  void Announce(Combatant& unit);

  Service<LocalMaster> master{StaticType::Master};
  Service<INetEventsDispatcher> events;
  State state = State::Outside;
  RoomSettings room;
  RoutineHandle opening;
  int lastViewId = 0;
  int botsSpawned = 0;
  int firstNick = 0;
};

}  // namespace Qavo
