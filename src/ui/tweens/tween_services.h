#pragma once

#include <list>

#include "core/registry/static_behaviour.h"
#include "ui/tweens/timeline.h"

namespace Qavo {

// Plays tweens with ids and sequences of them. The simple tweens are left to the classes below. Tweens run on
// the game's scaled time, so they stand still while time does (a console's "slomo 0" included).
class TweenAnimationBase : public StaticBehaviour, public ITweenAnimation {
 public:
  StaticType ServiceKey() const override { return StaticType::TweenAnimation; }

  // A game that stops its time to show a pause menu lets every tween run on the wall clock meanwhile, so that
  // the menu's buttons, which act when their press effect ends, still answer.
  static void RunWhilePaused(bool on) { whilePaused = on; }
  // The seconds that tweens move in this frame.
  static float Delta();

  void Tween(SceneObject*, TweenCallback, TweenParameter, Vec3, Vec3, float, float, TweenMode, int) override {
  }
  void Stop(SceneObject*) override {}

  TweenId Drive(Object* target, float duration, Binder binder) override;
  TweenId CreateSequence(const std::vector<TweenId>& tweens = {}, int loops = 1) override;
  TweenId CreateSequenceComplex(const std::vector<TweenId>& tweens = {}, int loops = 1) override;
  void AppendInterval(const TweenId& sequenceID, float time) override;
  void SetEase(const TweenId& id, Ease ease) override { Set(id, &TweenClip::ease, ease); }
  void SetDelay(const TweenId& id, float delay) override { Set(id, &TweenClip::delay, delay); }
  void OnStart(const TweenId& id, TweenCallback callback) override { Set(id, &TweenClip::onStart, callback); }
  void OnComplete(const TweenId& id, TweenCallback callback) override {
    Set(id, &TweenClip::onComplete, callback);
  }
  void Kill(const TweenId& id) override { Set(id, &TweenClip::killed, true); }
  void SetTimeScale(const TweenId& id, float factor) override { Set(id, &TweenClip::timeScale, factor); }
  void GlobalTimeScale(float factor) override { globalTimeScale = factor; }

  // Tweens and sequences whose ids are still valid.
  size_t LiveCount() const { return timeline.Count(); }

 protected:
  void OnFrame() override;

 private:
  template <class T>
  void Set(const TweenId& id, T TweenClip::*field, T value) {
    if (TweenClip* clip = timeline.Find(id)) clip->*field = std::move(value);
  }
  TweenId Join(const std::vector<TweenId>& tweens, int loops, bool together);

  Timeline timeline;
  float globalTimeScale = 1;
  static inline bool whilePaused = false;
};

// The service behind TweenExtensions.
class TweenAnimation : public TweenAnimationBase {
 public:
  StaticType ServiceKey() const override { return StaticType::TweenContainer; }

  void Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter, Vec3 start,
             Vec3 target, float time, float delay, TweenMode mode, int cycles) override;
  void Stop(SceneObject* object) override;

 private:
  enum class Leg { Delay, Forward, Back, Rest };

  struct Running {
    Handle<SceneObject> object;
    std::string name;  // for the log, once the object is gone
    TweenCallback onEnd;
    TweenParameter parameter;
    Vec3 start, target;
    float time, delay;
    TweenMode mode;
    int cycles;
    Leg leg = Leg::Delay;
    float elapsed = 0;
    bool stopped = false;  // no longer the object's tween, though it may still be on its way back
    int64_t steppedAt = -1;

    bool IsOver() const { return stopped && leg != Leg::Back; }
    void Step();
    bool Move(Vec3 from, Vec3 to);
  };

  void OnFrame() override;
  Running* Find(const SceneObject* object);

  std::list<Running> running;
};

// Serves TweenExtensions by handing requests on to the service under another key. It cannot stop tweens.
class TweenContainer : public TweenAnimationBase {
 public:
  static void Describe(Fields<TweenContainer>& fields);
  StaticType ServiceKey() const override { return StaticType::TweenContainer; }

  // With no service to hand it to, the callback runs at once.
  void Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter, Vec3 start,
             Vec3 target, float time, float delay, TweenMode mode, int cycles) override;
  TweenId CreateSequence(const std::vector<TweenId>& tweens = {}, int loops = 1) override;
  TweenId CreateSequenceComplex(const std::vector<TweenId>& tweens = {}, int loops = 1) override;
  void AppendInterval(const TweenId& sequenceID, float time) override;

  StaticType tweenType = StaticType::TweenAnimation;

 private:
  void Start() override;

  Handle<ITweenAnimation> tweenController;
};

// The service that windows and items reach as `morvex`.
class MorvexAPI : public TweenAnimationBase {
 public:
  StaticType ServiceKey() const override { return StaticType::Morvex; }

  // Plays once and one way, whatever the mode and the cycles.
  void Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter, Vec3 start,
             Vec3 target, float time, float delay, TweenMode mode, int cycles) override;
};

}  // namespace Qavo
