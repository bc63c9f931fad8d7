#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Engine {
class Animator;
}

namespace Qavo::Duel {

// Hides the opponents while a match waits to start, and drops away shortly before play begins.
class Curtain : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<Curtain>& fields);
  std::string Description() const override { return Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Play();
  void Restore();
  // Slides it down after a second. Falls that overlap add up.
  void Fall() { StartRoutine(Falling()); }

  Handle<Animator> animator;  // its "State" is 0 while up and 1 once played; without one the object slides
  float preDelay = 3;         // it falls once the count-down is below this many seconds
  float speed = 5;            // of the slide, units a second
  float distance = 10;

 private:
  void Start() override;
  void OnDestroyed() override;
  Routine Falling();

  Vec3 startPosition{0};
};

}  // namespace Qavo::Duel
