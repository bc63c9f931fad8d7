#pragma once

#include "battle/match/rules_processors.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

NAMED_ENUM(Rules, None = 0, BattleRoyale = 1, Deathmatch = 2, TeamDeathmatch = 3);

class IGameRules {
 public:
  static constexpr StaticType kKey = StaticType::GameRules;
  virtual ~IGameRules() = default;

  // By team id. Only team deathmatch fills it.
  virtual const std::map<int, TeamNet>& Teams() = 0;
};

// Owns the processor of the match's rules. Disconnect, through the hub or sent to it, ends the match in hand.
class GameRules : public StaticBehaviour, public IGameRules {
 public:
  static void Describe(Fields<GameRules>& fields);
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  const std::map<int, TeamNet>& Teams() override;
  // Null for Rules::None.
  GameRulesBase* Processor();
  Rules CurrentRules() const { return rules; }
  // For the next match; the one in hand is forgotten.
  void SetRules(Rules other);

  void OnStartGame();
  void OnPlayerLoaded(INetPlayer* player);
  void OnPlayerDeath(INetPlayer* player, INetPlayer* performer);

  // Made with their defaults unless authored.
  Shared<TeamDeathmatchProcessor> teamDeathmatchProcessor;
  Shared<DeathmatchProcessor> deathmatchProcessor;
  Shared<BattleRoyaleProcessor> battleRoyaleProcessor;

 private:
  void Start() override;
  void OnDestroyed() override;

  Rules rules = Rules::TeamDeathmatch;
};

}  // namespace Qavo
