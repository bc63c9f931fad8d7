#pragma once

#include "core/helpers/random_helpers.h"
#include "engine/prelude.h"
#include "ui/hub.h"

namespace Qavo::Hero {

// The scene's one component of a class. It is searched for again once that one is gone. Where the scene has
// none, `->` on the answer throws, naming the class, and the fault costs only the hook in hand.
template <class T>
Handle<T> SceneInstance() {
  static Handle<T> cached;
  if (!cached) cached = Scene::FindComponent<T>(Inactive::Include);
  return cached;
}

// Whether the player's data has loaded. It outlives a reload of the scene.
bool ProfileLoaded();

// Both ends included.
inline int RandomInt(int min, int max) { return Random::Range(min, max + 1); }

// Calls `step` in each frame of the next `seconds`, with how far that time has come (0 to 1, ending with
// exactly 1) and how much of it this frame added. Motion built on it is as smooth as the display.
Routine Over(float seconds, std::function<void(float progress, float gained)> step);

void Vibrate(int milliseconds);
// Pulses of these lengths in milliseconds, back to back.
void VibratePulses(std::initializer_list<float> lengths);

// Plays the particle systems of a new copy of `effect`, which goes when the longest is over. Answers that
// time.
float PlayEffect(const Template& effect, Vec3 position);

}  // namespace Qavo::Hero
