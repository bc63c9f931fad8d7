#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/tweens/itween_animation.h"

namespace Qavo {

// One thing that takes time: a tween, an interval or a sequence. A pass waits for the delay, plays the clip's
// own motion, then its steps.
class TweenClip {
 public:
  // Plays for `seconds` of its parent's time and answers how many of them were left when it finished.
  float Advance(float seconds);
  bool IsOver() const { return killed || stage == Stage::Finished; }
  // Whether its target, or that of one of its steps, has been destroyed.
  bool IsOrphaned() const;

  TweenId id;
  Handle<Object> target;
  ITweenAnimation::Binder binder;  // empty for intervals and sequences
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  Ease ease = Ease::Unset;
  int loops = 1;
  bool together = false;  // the steps play at once rather than in turn
  bool killed = false;
  std::vector<std::shared_ptr<TweenClip>> steps;
  TweenCallback onStart, onComplete;

 private:
  enum class Stage { Delay, Motion, Steps, Finished };

  // These take what they use from `seconds`, and answer whether their part is over.
  bool PlayPass(float& seconds);
  bool Spend(float& seconds, float length);
  bool PlaySteps(float& seconds);
  void Rewind();

  Stage stage = Stage::Delay;
  float elapsed = 0;  // in the present stage
  int passes = 0;
  std::function<void(float)> write;
};

// The playing clips, in the order of their making. Callbacks may make and kill clips during a step.
class Timeline {
 public:
  std::shared_ptr<TweenClip> Add();
  // Null for a clip that has ended.
  TweenClip* Find(const TweenId& id) const;
  // Takes a clip that plays by itself off the timeline, to become a step of another. Its id stays valid.
  std::shared_ptr<TweenClip> Detach(const TweenId& id);
  void Advance(float seconds);
  size_t Count() const { return byId.size(); }

 private:
  void Forget(const TweenClip& clip);

  std::vector<std::shared_ptr<TweenClip>> playing;  // with gaps where clips were detached
  std::unordered_map<TweenId, std::shared_ptr<TweenClip>> byId;
  uint64_t made = 0;
};

}  // namespace Qavo
