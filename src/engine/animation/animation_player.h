#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/rig.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

// What ClipPlayer and Animator share: each frame, after the frame steps and before the late ones, the playing
// clips are mixed onto the objects at and below the owner, and their events are run.
//
// Tracks whose object is missing are skipped, so a model needs no objects for its bones: a
// SkinnedMeshRenderer without them takes its pose from Leading().
class AnimationPlayer : public Component {
 public:
  static void Describe(Fields<AnimationPlayer>& fields);

  // Moves on by `seconds` and poses the objects now. The engine calls it once a frame.
  void Update(float seconds);

  // Looks the clips' objects up again. Call it after adding or replacing animated children.
  void Rebind() { rig.Forget(); }

  // The weightiest clip of the lowest layer that played at the latest update; null without any.
  const ClipSample* Leading() const;

  float speed = 1;
  bool unscaledTime = false;  // for UI that moves while the game is paused
  bool stagger = false;       // starts looping clips at differing points, so that a crowd is not in step
  bool asleep = false;        // the engine passes it by, so it holds its pose at no cost
  Signal<const ClipEvent&> onEvent;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Moves the clips on, telling Show and Pass about each, lower layers first.
  virtual void Advance(float seconds) = 0;
  virtual void AfterPose() {}

  void Show(ClipSample sample);

  // Queues the events from `from` up to `to`, which are seconds into `length` and count on over the laps.
  void Pass(std::span<const ClipEvent> events, float length, bool loop, float from, float to);

  // The fraction of a looping clip at which to start it.
  float StartingPoint() const;

 private:
  friend void RegisterAnimation();
  static void UpdateAll();

  void RunEvent(const ClipEvent& event);

  Rig rig;
  std::vector<ClipSample> samples;
  std::vector<ClipEvent> dueEvents;
  Roster<AnimationPlayer>::Entry entry;
};

void RegisterAnimation();

}  // namespace Engine
