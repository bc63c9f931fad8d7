#pragma once

#include "battle/bots/actions.h"
#include "battle/bots/navigation.h"
#include "battle/control/game_manager.h"
#include "battle/control/p_controller.h"

namespace Engine {
class Collider;
class NavMeshAgent;
}  // namespace Engine

namespace Qavo {

class IAIDispacther;

NAMED_ENUM(AIStatus, Calmness = 0, Interest = 1, Aggression = 2, Fear = 3, Panic = 4, Finder = 5);

// The head of a crowd, as far as a brain knows it.
class ICrowdLeader : public IPlayer {
 public:
  // With the leader.
  virtual int Count() const = 0;
  // Lets a follower go.
  virtual void SetNeutral(AI* follower) = 0;
};

// A bot brain. Its unit's controller owns it and runs its steps.
class IAI : public SharedObject, public Sender {
 public:
  virtual void OnCreated() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroyed() {}
  virtual int Team() const { return 0; }

  bool main = false;  // it leads, and so finds its way round obstacles
  bool enabled = true;
};

class EmptyAI : public IAI {};

// The actions of one status, by priority.
struct AIBehaviour {
  // Takes the lowest free priority from the action's own upwards.
  void AddAction(Shared<AIActionBase> action);
  void RemoveAction(const AIActionBase* action);
  void ClearActions() { actions.clear(); }
  Shared<AIActionBase> PriorityAction() const { return actions.empty() ? nullptr : actions.begin()->second; }
  std::string ToString() const;

  AIStatus status = AIStatus::Calmness;
  std::map<int, Shared<AIActionBase>> actions;
};

// Runs the actions of its status one after the other, and steers a PController for them. On a unit with
// another kind of controller it steers nothing. Make it with std::make_shared<AI>(unit).
class AI : public IAI {
 public:
  explicit AI(SceneObject* object);
  std::string Description() const override { return "[AI] "; }

  // Binds to the unit's components, and sets it to its slowest pace.
  void Start() override;
  void Update() override;

  void AddAction(AIStatus of, Shared<AIActionBase> added);
  // For an action that is ending. A search follows every follow.
  virtual void EndAction(AIActionBase* ended);
  void ClearActions();
  // Picks something to go after; false has it asked again.
  virtual bool Search(bool /*enemy*/) { return false; }

  // The leader whose crowd the unit follows. None makes it neutral.
  PController* Owner() const { return owner; }
  void SetOwner(PController* leader);
  void SetAttackDistance(float distance);

  // One step of steering each. True once the unit has arrived; a follower never arrives.
  bool Follow(Vec3 point);
  bool MoveToPoint(Vec3 point, float stopDistance);
  // Sends Aiming [Ray, point].
  void AimintToPoint(Vec3 point);

  // The crowd that this unit leads, if any.
  ICrowdLeader* Player();
  // Added to the unit on first use.
  NavMeshAgent* Agent();

  Handle<SceneObject> unit;
  Handle<PController> pController;
  Handle<ColliderInfo> colliderInfo;
  Handle<Collider> collider;  // the body; off while a follower is far behind

  AIStatus status = AIStatus::Calmness;
  AIAction action = AIAction::None;  // of the action taken last
  float attackDistance = 10;         // how near is near enough
  float minimalDistance = 3;
  float searchDistance = 20;
  int agressionCount = 0;  // the crowd size from which it looks for enemies
  bool findEnemy = false;
  bool neutral = false;
  bool ownerIsNotNull = false;  // lets a follower go that is more than 40 behind
  Handle<SceneObject> mainTarget;
  std::vector<Handle<SceneObject>> spawns;

 private:
  void Bind();
  void ResetSpeed();
  void Steer(Vec3 direction);
  void FindPath(Vec3 point);

  Handle<PController> owner;
  Handle<ICrowdLeader> player;
  Handle<NavMeshAgent> agent;
  Service<INavigation> navigation;
  Shared<Clamper> speed = std::make_shared<Clamper>(Clamper::Zero());

  std::map<AIStatus, AIBehaviour> aiBehaviour;
  AIBehaviour* currentBehaviour = nullptr;
  std::vector<Shared<AIActionBase>> actionsQueue;
  Shared<AIActionBase> currentAction;

  Clamper pathTimer{0, 2, 4};  // seconds until the path is looked for again
  std::optional<Vec3> destination;
  std::array<Vec3, 3> way;  // the first corners of the path there
  int cornerCount = 0;
  int index = 0;  // the corner ahead
};

class AISniperDuel : public AI {
 public:
  using AI::AI;
};

}  // namespace Qavo
