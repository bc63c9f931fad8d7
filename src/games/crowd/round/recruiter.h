#pragma once

#include <deque>

#include "battle/combat/collider_info.h"
#include "core/registry/orvane_base.h"
#include "core/types/effect_target.h"
#include "engine/physics3d/contact_listener.h"
#include "games/crowd/data/data_objects.h"

namespace Engine {
class SphereCollider;
}

namespace Qavo {
class IEffectSettings;
class ISoundSettings;
}  // namespace Qavo

namespace Qavo::Crowd {

class PlayerCrowd;

// The sphere around a leader that takes neutral walkers in. It also settles its crowd's attacks, and gives
// each follower a point of the formation to run after.
class Recruiter : public OrvaneBase, public IContactListener {
 public:
  // Finds the leader above it.
  void Init();

  // Recruits a neutral unit. With `attack` it also steals a smaller crowd's follower, or kills a leader and
  // takes its body. Gives the unit's formation point, or null when nothing happened.
  SceneObject* SetMine(ColliderInfo* other, bool attack);
  // Frees a formation point for the next recruit.
  void Remove(SceneObject* point);
  // Points fill rings of 8, 12, 16... that lie further and further back.
  SceneObject* CreatePoint();

  void OnTriggerEnter(Collider& other) override;

  Handle<DataUnitCrowd> dataUnit;  // what recruits are dressed in
  Handle<PController> pController;
  Handle<PlayerCrowd> player;
  Handle<SphereCollider> collider;
  int kills = 0;

 private:
  void Start() override;
  bool IsMine() const;
  void Kill(PlayerCrowd& victim);
  // Counts and sounds a recruit or a theft. `robbed` is null for a recruit.
  void Announce(const ColliderInfo& unit, const PlayerCrowd* robbed);
  SceneObject* Enlist(ColliderInfo& unit, bool steal);
  SceneObject* TakePoint();
  void Sound(EffectTarget occasion);
  void Vibrate(int64_t milliseconds);

  Handle<SceneObject> pointsRoot;
  std::deque<Handle<SceneObject>> freeTranforms;
  int positionsInLine = 7;  // the points of this ring, less one
  int currentCount = positionsInLine;
  int currentLine = 1;
  bool vibrate = false;
  Handle<ISoundSettings> soundSettings;
  Handle<IEffectSettings> effectSettings;
  Service<IColliderInfoContainer> container;
};

}  // namespace Qavo::Crowd
