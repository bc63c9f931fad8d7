#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/tweens/ease.h"
#include "ui/tweens/tween_extensions.h"
#include "ui/tweens/tween_values.h"

namespace Qavo {

// Fast takes the shortest way to the end angles and FastBeyond360 the whole way. The other two turn by the
// angles.
NAMED_ENUM(RotateMode, Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3);

// Names a tween or a sequence. Using the id of one that has ended does nothing.
using TweenId = std::string;

// A tween service. Besides the simple tweens of TweenExtensions it offers tweens with ids:
//
//   const TweenId up = morvex->DOLocalMoveY(coin, 20, 0.2f), down = morvex->DOLocalMoveY(coin, 0, 0.2f);
//   morvex->SetEase(down, Ease::OutBounce);
//   morvex->AppendInterval(morvex->CreateSequence({up, down}, -1), 1);
//
// Such a tween plays in game time from the service's next step on, with Ease::OutQuad unless told otherwise.
// It runs from the value it finds once its delay is over, and ends silently, with its sequence, when its
// target is destroyed.
class ITweenAnimation {
 public:
  // Called as a tween starts to move. The answer writes the value at a given progress.
  using Binder = std::function<std::function<void(float)>()>;

  virtual ~ITweenAnimation() = default;

  virtual void Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter, Vec3 start,
                     Vec3 target, float time, float delay, TweenMode mode, int cycles) = 0;
  virtual void Stop(SceneObject* object) = 0;

  // Drives any kind of value in TweenValues. `target` is whatever the getter and the setter touch.
  // A rotation's end value may be given as Euler angles.
  template <class Getter, class Setter, class End>
  TweenId To(Object* target, Getter getter, Setter setter, End endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter>>;
    if constexpr (std::is_same_v<T, Quat> && std::is_same_v<End, Vec3>) {
      return To(target, getter, setter, Euler(endValue), duration);
    } else {
      return Drive(target, duration, [getter, setter, to = T(endValue)] {
        return [setter, from = T(getter()), to](float t) {
          setter(t == 1 ? to : TweenValues::Blend(from, to, t));
        };
      });
    }
  }
  virtual TweenId Drive(Object* target, float duration, Binder binder) = 0;

  // `snapping` keeps the position on whole numbers.
  TweenId DOLocalMove(SceneObject* object, Vec3 end, float duration, bool snapping = false);
  TweenId DOLocalMoveX(SceneObject* object, float end, float duration, bool snapping = false);
  TweenId DOLocalMoveY(SceneObject* object, float end, float duration, bool snapping = false);
  TweenId DOLocalMoveZ(SceneObject* object, float end, float duration, bool snapping = false);
  TweenId DOScale(SceneObject* object, Vec3 end, float duration);
  TweenId DOScaleX(SceneObject* object, float end, float duration);
  TweenId DOScaleY(SceneObject* object, float end, float duration);
  TweenId DOScaleZ(SceneObject* object, float end, float duration);
  // In the world, in degrees.
  TweenId DORotate(SceneObject* object, Vec3 end, float duration, RotateMode mode = RotateMode::Fast);

  // Plays the tweens one after another, `loops` times (negative: until killed); they no longer play by
  // themselves. Delays and callbacks count on every pass. A sequence of no tweens plays once whatever `loops`
  // says.
  virtual TweenId CreateSequence(const std::vector<TweenId>& tweens = {}, int loops = 1) = 0;
  // The same, with all the tweens of a pass playing at once.
  virtual TweenId CreateSequenceComplex(const std::vector<TweenId>& tweens = {}, int loops = 1) = 0;
  virtual void AppendInterval(const TweenId& sequenceID, float time) = 0;

  virtual void SetEase(const TweenId& id, Ease ease) = 0;
  virtual void SetDelay(const TweenId& id, float delay) = 0;
  virtual void OnStart(const TweenId& id, TweenCallback callback) = 0;
  virtual void OnComplete(const TweenId& id, TweenCallback callback) = 0;
  // Ends it where it stands, without its callback.
  virtual void Kill(const TweenId& id) = 0;
  virtual void SetTimeScale(const TweenId& id, float factor) = 0;
  virtual void GlobalTimeScale(float factor) = 0;
};

}  // namespace Qavo
