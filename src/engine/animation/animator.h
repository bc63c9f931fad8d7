#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator_controller.h"

namespace Engine {

NAMED_ENUM(IKGoal, LeftFoot, RightFoot, LeftHand, RightHand);

// Where a hand or foot should be, in the world. A weight of 0 leaves it to the clips.
struct IKTarget {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float positionWeight = 0;
  float rotationWeight = 0;
};

// Runs an AnimatorController. Parameters and states that the controller lacks are ignored, and read as zero.
// Being disabled sends it back to its first states and clears its triggers; other parameters are kept.
class Animator : public AnimationPlayer {
 public:
  static void Describe(Fields<Animator>& fields);

  // Starts in the new controller's first states. Parameters of the same name keep their values.
  void SetController(Shared<AnimatorController> newController);
  const Shared<AnimatorController>& Controller() const { return controller; }

  // Whether it is enabled and has a controller.
  bool IsInitialized() const;

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetInteger(std::string_view name, int value) { Set(name, value); }
  void SetBool(std::string_view name, bool value) { Set(name, value); }
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
  int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }

  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { Set(name, 1); }

  // Both start the state from its beginning, in the first layer that has it.
  bool Play(std::string_view state) { return CrossFade(state, 0); }
  bool CrossFade(std::string_view state, float seconds);

  // Of the state that the layer is in or is fading to.
  std::string_view StateName(int layer = 0) const;

  // Null when no state plays a clip of that name.
  Shared<AnimationClip> FindClip(std::string_view name) const;

  // Set these from `onIK`; their weights return to zero before each pass.
  IKTarget& IK(IKGoal goal) { return limbs[static_cast<size_t>(goal)].target; }

  // The IK pass: runs each frame once the clips have posed the bones.
  Signal<> onIK;

  // The bone that ends each limb, where it is not called as the goal is.
  std::map<IKGoal, std::string> ikBones;

 private:
  // A state that is playing, or fading out.
  struct Playback {
    int state = 0;
    float laps = 0;
    float weight = 1;
  };

  struct LayerRun {
    std::vector<Playback> playbacks;  // the current state is the last
    float fadeRate = 0;               // weight a second
    float weight = 1;
  };

  struct Limb {
    IKTarget target;
    Handle<SceneObject> end;
    bool jointed = true;
    bool bent = false;
    std::array<Quat, 3> unbent;  // local rotations from `end` upwards, as the clips left them
  };

  void OnDisabled() override;
  void Advance(float seconds) override;
  void AfterPose() override;

  void Prepare();
  void Set(std::string_view name, double value);
  double Get(std::string_view name) const;
  const Playback* Current(int layer) const;
  void Enter(size_t layer, int state, float fade);
  void TakeTransition(size_t layer);
  void AdvancePlayback(size_t layer, Playback& playback, float seconds);
  SceneObject* FindLimbEnd(IKGoal goal) const;
  void BendLimb(IKGoal goal);
  void UnbendLimbs();

  Shared<AnimatorController> controller;
  std::vector<double> values;  // of the controller's parameters
  std::vector<LayerRun> runs;  // of its layers; empty until they are needed
  std::array<Limb, 4> limbs;
};

}  // namespace Engine
