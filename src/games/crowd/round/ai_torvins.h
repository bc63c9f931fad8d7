#pragma once

#include "battle/bots/ai.h"

namespace Qavo::Crowd {

class PlayerCrowd;

// What a crowd unit goes after: a neutral one strolls between nearby points; a leader takes turns at
// gathering neutrals and, once its crowd is large enough, at hunting smaller crowds.
class AITorvins : public AI {
 public:
  using AI::AI;

  bool Search(bool enemy) override;
  void OnDestroyed() override { Watch(nullptr); }

 private:
  PController* GetNeutral();
  PController* GetEnemy();
  void GetRandomSpawn();
  void Watch(PlayerCrowd* prey);
  // Gives up on prey that has died or caught up.
  void OnChangePlayer();

  Handle<PlayerCrowd> playerCrowdTarget;
};

}  // namespace Qavo::Crowd
