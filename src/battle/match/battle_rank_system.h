#pragma once

#include "core/registry/static_behaviour.h"

namespace Qavo {

class IBattleRankSystem {
 public:
  static constexpr StaticType kKey = StaticType::BattleRankSystem;
  virtual ~IBattleRankSystem() = default;

  // The frags that the current level takes; 0 once all levels are complete.
  virtual int GetData() const = 0;
};

// The player's rank within one match. It sends the hub FragUp [frags within the level] and RankUp [level, its
// frags].
class BattleRankSystem : public StaticBehaviour, public IBattleRankSystem {
 public:
  static void Describe(Fields<BattleRankSystem>& fields);
  BattleRankSystem() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int GetData() const override { return currentLevel < std::ssize(levels) ? levels[currentLevel] : 0; }

  std::vector<int> levels;  // the frags that each takes

 private:
  void Start() override;
  void CountFrag();

  int currentLevel = 0;
  int currentFrags = 0;
};

}  // namespace Qavo
