#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/tweens/tween_extensions.h"

namespace Engine {
class Image;
}

namespace Qavo {

// The authored settings of one simple tween.
struct TweenBase {
  static void Describe(Fields<TweenBase>& fields);
  virtual ~TweenBase() = default;

  // False when it is not in use or cannot start.
  virtual bool Start() = 0;
  void Stop() const { TweenExtensions::StopAllTweens(object); }

  TweenCallback OnEndTween;  // after every cycle
  bool use = false;
  float time = 0.05f;
  float delay = -1;
  int cycles = 1;
  TweenMode mode = TweenMode::PingPong;
  Handle<SceneObject> object;

 protected:
  void Play(TweenParameter parameter, Vec3 start, Vec3 target) const;
};

struct TweenScale : TweenBase {
  static void Describe(Fields<TweenScale>& fields);
  bool Start() override;

  std::string id;  // for the log; numbered when left empty
  Vec3 startValue{1};
  Vec3 targetValue{1.1f};
  bool setOnStart = false;
  static inline int idCounter = 0;
};

struct TweenPosition : TweenBase {
  static void Describe(Fields<TweenPosition>& fields);
  bool Start() override;

  Vec3 startValue{1};
  Vec3 targetValue{1.1f};
};

// Only holds its settings: the simple tween service drives no colours.
struct TweenColor : TweenBase {
  static void Describe(Fields<TweenColor>& fields);
  bool Start() override { return use; }

  Color startValue;
  Color endValue;
  Handle<Image> image;
};

// Starts its tweens when its object is enabled and stops them when it is disabled.
class TweenBehaviour : public Component {
 public:
  static void Describe(Fields<TweenBehaviour>& fields);

  void Tween();

  Signal<> OnEndTween;  // after every cycle of each of its tweens
  std::optional<TweenScale> tweenScale;
  std::optional<TweenPosition> tweenPosition;
  std::optional<TweenColor> tweenColor;
  bool tweenOnStart = true;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ForEachRecord(const std::function<void(TweenBase&, std::string_view name)>& visit);
};

}  // namespace Qavo
