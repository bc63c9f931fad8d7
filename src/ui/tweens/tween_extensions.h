#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "ui/tweens/tween_callback.h"

namespace Engine {
class SceneObject;
}

namespace Qavo {

NAMED_ENUM(TweenParameter, Scale = 0, Rotation = 1, Position = 2, EulerAngles = 3);
// PingPong goes to the target and back to the start, taking the time twice.
NAMED_ENUM(TweenMode, PingPong = 0, OneWay = 1);

// The object's local scale, position or angles.
Vec3 ReadParameter(const SceneObject& object, TweenParameter parameter);
void WriteParameter(SceneObject& object, TweenParameter parameter, Vec3 value);

// Linear tweens of an object's local scale or position, in game time. An object plays one at a time: a second
// request is dropped, and its callback never runs. `onEnd` runs after every cycle, and negative `cycles` go
// on until stopped. Without a tween service `onEnd` runs at once, so every screen also works without
// animation.
namespace TweenExtensions {

void Tween(SceneObject* object, TweenCallback onEnd, TweenParameter parameter, Vec3 start, Vec3 target,
           float time, float delay, TweenMode mode, int cycles);

// The press of a button.
void TweenScale(SceneObject* object, TweenCallback onEnd, TweenMode mode = TweenMode::PingPong,
                int cycles = 1);
// From the present scale to (size, size, size).
void TweenScale(SceneObject* object, TweenCallback onEnd, float size, float time,
                TweenMode mode = TweenMode::PingPong, int cycles = 1);
void TweenScale(SceneObject* object, TweenCallback onEnd, Vec3 start, Vec3 target, float time, TweenMode mode,
                int cycles = 1);

void TweenPosition(SceneObject* object, TweenCallback onEnd, Vec3 start, Vec3 target, float time,
                   TweenMode mode, int cycles = 1, float delay = 0);
void TweenPosition(SceneObject* object, TweenCallback onEnd, Vec3 target, float time, TweenMode mode);

// The callback does not run. A tween already on its way back still gets there.
void StopAllTweens(SceneObject* object);

}  // namespace TweenExtensions
}  // namespace Qavo
