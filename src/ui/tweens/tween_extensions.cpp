/*
 * Routes requests for simple tweens to the service registered under the TweenContainer key. The
 * shorter overloads fill in a start value, size or time and end in Tween, which looks the service
 * up afresh for each request. ReadParameter and WriteParameter give matching access to the
 * object's transform.
 */
#include "ui/tweens/tween_extensions.h"

#include "core/registry/registry.h"
#include "engine/scene/scene_object.h"
#include "ui/tweens/itween_animation.h"

namespace Qavo {

// Rotation and EulerAngles both take the default branch; WriteParameter mirrors it, so what is
// read here can be written back.
Vec3 ReadParameter(const SceneObject& object, TweenParameter parameter) {
  switch (parameter) {
    case TweenParameter::Scale: return object.LocalScale();
    case TweenParameter::Position: return object.LocalPosition();
    default: return EulerAngles(object.LocalRotation());
  }
}

void WriteParameter(SceneObject& object, TweenParameter parameter, Vec3 value) {
  switch (parameter) {
    case TweenParameter::Scale: return object.SetLocalScale(value);
    case TweenParameter::Position: return object.SetLocalPosition(value);
    default: return object.SetLocalRotation(Euler(value));
  }
}

namespace TweenExtensions {
namespace {

// One cycle of the default PingPong press takes 0.04 s to the target and 0.04 s back, 0.08 s in
// all.
constexpr float kPressSize = 0.95f;
constexpr float kPressTime = 0.04f;

ITweenAnimation* Tweens() { return Instance<ITweenAnimation>(StaticType::TweenContainer); }

}  // namespace

void Tween(SceneObject* object, TweenCallback onEnd, TweenParameter parameter, Vec3 start, Vec3 target,
           float time, float delay, TweenMode mode, int cycles) {
  ITweenAnimation* service = Tweens();
  // The object is left as it is, and the callback runs once whatever `cycles` says.
  if (!service) return onEnd();
  service->Tween(object, std::move(onEnd), parameter, start, target, time, delay, mode, cycles);
}

void TweenScale(SceneObject* object, TweenCallback onEnd, TweenMode mode, int cycles) {
  TweenScale(object, std::move(onEnd), kPressSize, kPressTime, mode, cycles);
}

void TweenScale(SceneObject* object, TweenCallback onEnd, float size, float time, TweenMode mode,
                int cycles) {
  // With no object the callback is dropped, not run. The size is absolute: a press takes an object
  // at scale 2 to 0.95, not to 1.9.
  if (object) TweenScale(object, std::move(onEnd), object->LocalScale(), Vec3(size), time, mode, cycles);
}

void TweenScale(SceneObject* object, TweenCallback onEnd, Vec3 start, Vec3 target, float time, TweenMode mode,
                int cycles) {
  Tween(object, std::move(onEnd), TweenParameter::Scale, start, target, time, 0, mode, cycles);
}

void TweenPosition(SceneObject* object, TweenCallback onEnd, Vec3 start, Vec3 target, float time,
                   TweenMode mode, int cycles, float delay) {
  Tween(object, std::move(onEnd), TweenParameter::Position, start, target, time, delay, mode, cycles);
}

void TweenPosition(SceneObject* object, TweenCallback onEnd, Vec3 target, float time, TweenMode mode) {
  if (object) TweenPosition(object, std::move(onEnd), object->LocalPosition(), target, time, mode);
}

void StopAllTweens(SceneObject* object) {
  if (ITweenAnimation* service = Tweens()) service->Stop(object);
}

}  // namespace TweenExtensions
}  // namespace Qavo
