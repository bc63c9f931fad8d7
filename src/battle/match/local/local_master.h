#pragma once

#include "battle/match/match_services.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class Combatant;

// Referees a match on one device: knows its units, counts their frags, keeps the player's statistics and
// names the winner.
class LocalMaster : public StaticBehaviour, public IMaster {
 public:
  // It hears of a phase before the rules do, which may end the match on the spot.
  LocalMaster() : StaticBehaviour(Walk::ByPosition) { startOrder = -5; }
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int Team() const override;
  bool TeamDamage() const override { return true; }
  INetPlayer* GetPlayerByOwnerID(int ownerId) const override;
  void RemoveHPSystem(IHitPointsSystem* hpSystem) override;
  void Damage(int performerId, int targetId, float damage, ColliderType colliderType) override;

  // Forgets the last match. Without `teams` everybody fights everybody.
  void Reset(bool teams);
  void Add(Combatant* unit);
  // In the order they joined.
  const std::vector<Handle<Combatant>>& Combatants() const { return combatants; }
  Combatant* Find(int viewId) const;
  Combatant* Player() const;
  bool AreEnemies(const Combatant& one, const Combatant& other) const;
  GamePhase CurrentPhase() const { return phase; }
  // How the match stands for the player: by team score, or else by frags.
  BattleResult Outcome() const;

  // Adds to one of the player's statistics.
  void Count(StatisticParameter parameter, float amount = 1);

 private:
  void Start() override;
  void OnPhase(GamePhase next);
  void OnDeath(Combatant* victim, Combatant* killer);

  std::vector<Handle<Combatant>> combatants;
  GamePhase phase = GamePhase::WaitingForPlayers;
  bool teamPlay = true;
};

}  // namespace Qavo
