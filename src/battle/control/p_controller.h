#pragma once

#include "battle/control/net_player.h"
#include "battle/control/unit_controller.h"
#include "ui/main_camera.h"

namespace Engine {
class Rigidbody;
}

namespace Qavo {

class AnimatorSystemBase;
class ColliderInfo;
class IInteractiveBehaviour;

NAMED_ENUM(ControlType, Absolute = 0, Relative = 1);

// Turns a stick into a velocity, runs the unit's bot brain and hands the unit and its weapons to the input
// service. It hears Axis [AxisValues], relays Aiming and sends Targetting [object or null]. It does not call
// its own movement hooks: a kind of controller, or the game, decides when they run.
class PController : public UnitController {
 public:
  static constexpr int kFramesPerThought = 5;

  static void Describe(Fields<PController>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // The current value of the Speed setting, unclamped.
  float Speed() const override { return speed->current; }
  void SetSpeed(float value) override { speed->current = value; }
  // These three are the net player's.
  std::string Name() const override;
  int Team() const override;
  void SetTeam(int team);
  void SetAxis(float x, float z) override { axis = {x, 0, z}; }
  void AddSubscriberToWeapons(ISubscriber* subscriber) override;

  // The object that shows the unit.
  virtual SceneObject* GetModel() { return Owner(); }
  // These two are added when missing.
  Rigidbody* GetRigidbody();
  AnimatorSystemBase* GetAnimatorSystem();
  ColliderInfo* GetColliderInfo() const;
  INetPlayer* NetPlayer() const;

  // Gives the unit to the player, or takes it away.
  void SetControlled(bool value);
  virtual void SetSender(ISender* newSender);
  void ResetSender();

  virtual void Init(bool /*tank*/) {}
  virtual void CalculateMovement();
  virtual void Move(float deltaTime);
  virtual void CalculateVelocity() { velocity = movement; }
  virtual void Rotate(float /*deltaTime*/) {}
  virtual void Gravity(float /*deltaTime*/) {}

  ControlType controlType = ControlType::Absolute;
  Handle<Rigidbody> rigidbody;
  Handle<IInteractiveBehaviour> interactive;
  bool findNear = false;  // looks for the unit ahead in every frame
  bool canStop = true;    // else a released stick leaves the last direction in force

  Vec3 position{0};  // as the frame began
  Vec3 movement{0};  // the velocity that the stick asks for
  Vec3 velocity{0};
  Shared<Clamper> speed = std::make_shared<Clamper>(Clamper::Zero());  // the unit's own setting

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void OnFrame() override;
  // One step of the brain, which may replace itself meanwhile.
  void Think();

 private:
  void ReadAxes(const AxisValues& values);
  void FindTarget();

  Handle<AnimatorSystemBase> animatorSystem;
  mutable Handle<INetPlayer> netPlayer;
  Handle<ISender> sender;
  Handle<IUnitController> target;
  bool hasTarget = false;  // tells a destroyed target from none
  Service<IMainCamera> mainCamera;
  int frame = 0;
};

}  // namespace Qavo
