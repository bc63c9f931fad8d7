#pragma once

#include "battle/bots/ai.h"
#include "battle/combat/collider_info.h"
#include "battle/control/game_manager.h"
#include "battle/control/p_controller.h"
#include "core/registry/orvane_base.h"
#include "games/crowd/round/run_report.h"

namespace Qavo {
class IRank;
}

namespace Qavo::Crowd {

class Recruiter;
class TimeBonusLogic;

// A leader and its followers. It announces itself to the hub with Connected [crowd], and leaves with
// Disconnected [team] when it dies or is destroyed.
class PlayerCrowd : public OrvaneBase, public ICrowdLeader {
 public:
  // The crowd that a unit leads, or once led; null for any other unit.
  static PlayerCrowd* Of(const ColliderInfo& unit) { return static_cast<PlayerCrowd*>(unit.player.Get()); }
  // The living before the dead, then the larger first.
  static void Rank(std::vector<Handle<PlayerCrowd>>& crowds);

  int Count() const override { return static_cast<int>(controllers.size()) + 1; }
  const std::vector<Handle<AI>>& Followers() const { return controllers; }
  // From 1: the final place once there is one, else the present one.
  int Position();
  // The player's own, or one near it for a bot.
  IRank* GetRank();

  void Add(AI* ai, bool steal);
  void Remove(AI* ai);
  void SetDead(PlayerCrowd* performer);
  // Leaves the list of followers to the caller.
  void SetNeutral(AI* follower) override;

  // [seconds, the bonus's own floats, Sprite, effect id]. One that is running starts over.
  void StartBonus(const std::string& bonus, const Parameters& parameters);
  void EndBonus(const std::string& type);
  void SetSpeed(float speed);
  void SetRadius(float radius);
  // Each neutral recruit brings one fewer than this many more.
  void SetCountRecruit(int count) { countRecruit = count; }

  void SetStat(const std::string& key, double value) { (*stats)[key] = value; }
  void IncrementStat(const std::string& key, double value) { (*stats)[key] += value; }
  // The first report fixes the place that the gold is reckoned by.
  RunReport Report();
  // Only the player's own crowd has anything to do.
  void Final(bool timeout);

  Handle<PController> controller;
  Handle<ColliderInfo> colliderInfo;
  Handle<Recruiter> recruiter;
  Handle<SceneObject> root;  // above the leader's head
  int team = 0;
  std::string nick;
  Color color;
  bool isMine = false;
  bool shield = false;  // it can be neither killed nor robbed
  bool inited = false;  // until then it cannot be killed
  bool isDead = false;
  int position = -1;  // the final place

  Signal<> OnChange;            // of the followers
  Signal<> OnChangeCollection;  // after OnChange, when one has joined

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void StartAsPlayer();
  void SendZoom();

  std::vector<Handle<AI>> controllers;
  int countRecruit = 1;
  bool bigStart = false;
  Handle<IRank> rank;
  Shared<Stats> stats = std::make_shared<Stats>();
  Shared<ReferenceRewardStats> reward;
  std::map<std::string, Shared<TimeBonusLogic>> bonuses;
  std::map<std::string, Handle<SceneObject>> bonusEffects;
  Handle<SceneObject> effectBonus, rootBonusEffect;
  Service<IGameManager> gameManager;
};

}  // namespace Qavo::Crowd
