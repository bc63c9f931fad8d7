/*
 * Builds position, scale and rotation tweens on the service's general calls. Moves and scales go
 * through DriveAxes to To, which blends a whole vector of which the chosen axes are written;
 * rotations go to Drive with a binder of their own. In both, the starting value is read when the
 * binder runs, not when the tween is made.
 */
#include "ui/tweens/itween_animation.h"

#include "engine/scene/scene_object.h"

namespace Qavo {
namespace {

const Vec3 kAllAxes{1, 1, 1}, kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// Writes only the chosen axes, so that tweens of different axes of one object combine.
TweenId DriveAxes(ITweenAnimation& service, SceneObject* object, TweenParameter parameter, Vec3 axes,
                  Vec3 end, float duration, bool snapping = false) {
  const auto write = [=](Vec3 value) {
    // Rounds before the axes are mixed, so the other axes keep their fractions.
    if (snapping) value = glm::round(value);
    // The other axes are read afresh at each write: an X move to 20 on an object now at (3, 7, 0)
    // ends by writing (20, 7, 0).
    WriteParameter(*object, parameter, value * axes + ReadParameter(*object, parameter) * (kAllAxes - axes));
  };
  return service.To(
      object, [=] { return ReadParameter(*object, parameter); }, write, end, duration);
}

}  // namespace

TweenId ITweenAnimation::DOLocalMove(SceneObject* object, Vec3 end, float duration, bool snapping) {
  return DriveAxes(*this, object, TweenParameter::Position, kAllAxes, end, duration, snapping);
}

TweenId ITweenAnimation::DOLocalMoveX(SceneObject* object, float end, float duration, bool snapping) {
  return DriveAxes(*this, object, TweenParameter::Position, kX, Vec3(end), duration, snapping);
}

TweenId ITweenAnimation::DOLocalMoveY(SceneObject* object, float end, float duration, bool snapping) {
  return DriveAxes(*this, object, TweenParameter::Position, kY, Vec3(end), duration, snapping);
}

TweenId ITweenAnimation::DOLocalMoveZ(SceneObject* object, float end, float duration, bool snapping) {
  return DriveAxes(*this, object, TweenParameter::Position, kZ, Vec3(end), duration, snapping);
}

TweenId ITweenAnimation::DOScale(SceneObject* object, Vec3 end, float duration) {
  return DriveAxes(*this, object, TweenParameter::Scale, kAllAxes, end, duration);
}

TweenId ITweenAnimation::DOScaleX(SceneObject* object, float end, float duration) {
  return DriveAxes(*this, object, TweenParameter::Scale, kX, Vec3(end), duration);
}

TweenId ITweenAnimation::DOScaleY(SceneObject* object, float end, float duration) {
  return DriveAxes(*this, object, TweenParameter::Scale, kY, Vec3(end), duration);
}

TweenId ITweenAnimation::DOScaleZ(SceneObject* object, float end, float duration) {
  return DriveAxes(*this, object, TweenParameter::Scale, kZ, Vec3(end), duration);
}

TweenId ITweenAnimation::DORotate(SceneObject* object, Vec3 end, float duration, RotateMode mode) {
  return Drive(object, duration, [=] {
    // `from` is fixed once per binding, so the added turns below are measured from it and do not
    // pile up from write to write.
    return [=, from = object->Rotation()](float t) {
      switch (mode) {
        case RotateMode::Fast: return object->SetRotation(TweenValues::Blend(from, Euler(end), t));
        // Blends angles, so 0 to 720 passes 360 at t = 0.5, where a blend of rotations would see
        // no turn at all.
        case RotateMode::FastBeyond360:
          return object->SetRotation(Euler(TweenValues::Blend(EulerAngles(from), end, t)));
        // The added turn stands on the left to use the world's axes; on the right, as below, it
        // uses the object's own.
        case RotateMode::WorldAxisAdd: return object->SetRotation(Euler(end * t) * from);
        case RotateMode::LocalAxisAdd: return object->SetRotation(from * Euler(end * t));
      }
    };
  });
}

}  // namespace Qavo
