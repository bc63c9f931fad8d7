/*
 * Plays tweens in two ways. Clips with ids live on a Timeline that advances once a frame, and
 * sequences are built by moving clips into others. The simple tweens of TweenAnimation are entries
 * in a list, each stepped at most once a frame through delay, forward, back and rest.
 * TweenContainer passes requests on, while MorvexAPI builds a simple tween from a clip.
 */
#include "ui/tweens/tween_services.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Qavo {
namespace {

bool IsScaleOrPosition(TweenParameter parameter) {
  return parameter == TweenParameter::Scale || parameter == TweenParameter::Position;
}

}  // namespace

TweenId TweenAnimationBase::Drive(Object* target, float duration, Binder binder) {
  const auto clip = timeline.Add();
  clip->target = target;
  clip->duration = duration;
  clip->binder = std::move(binder);
  return clip->id;
}

TweenId TweenAnimationBase::CreateSequence(const std::vector<TweenId>& tweens, int loops) {
  return Join(tweens, loops, false);
}

TweenId TweenAnimationBase::CreateSequenceComplex(const std::vector<TweenId>& tweens, int loops) {
  return Join(tweens, loops, true);
}

// Steps leave the timeline so that they play under the sequence alone; ids with no clip to detach
// are skipped.
TweenId TweenAnimationBase::Join(const std::vector<TweenId>& tweens, int loops, bool together) {
  std::vector<std::shared_ptr<TweenClip>> steps;
  for (const TweenId& id : tweens) {
    if (auto step = timeline.Detach(id)) steps.push_back(std::move(step));
  }
  const auto sequence = timeline.Add();
  // An empty sequence has nothing to repeat, so it gets one loop, and keeps that count if an
  // interval is appended later.
  sequence->loops = steps.empty() ? 1 : loops;
  sequence->together = together;
  sequence->steps = std::move(steps);
  return sequence->id;
}

void TweenAnimationBase::AppendInterval(const TweenId& sequenceID, float time) {
  TweenClip* sequence = timeline.Find(sequenceID);
  if (!sequence) return;
  const auto interval = std::make_shared<TweenClip>();
  interval->duration = time;
  if (sequence->together) {
    // The interval follows the steps that play at once, which become one step.
    const auto group = std::make_shared<TweenClip>();
    // Swapping with a fresh clip empties the sequence and makes it play in turn: {A, B} at once
    // becomes {{A, B}, interval}. Loops, delay and callbacks stay with the sequence and its id.
    std::swap(group->steps, sequence->steps);
    std::swap(group->together, sequence->together);
    sequence->steps.push_back(group);
  }
  sequence->steps.push_back(interval);
}

float TweenAnimationBase::Delta() { return whilePaused ? Time::UnscaledDelta() : Time::Delta(); }

// `globalTimeScale` affects the timeline here, not the simple tweens, which read Delta directly.
// The floor of 0 keeps a negative factor from running clips backwards.
void TweenAnimationBase::OnFrame() {
  timeline.Advance(std::max(0.f, TweenAnimationBase::Delta() * globalTimeScale));
}

void TweenAnimation::Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter,
                           Vec3 start, Vec3 target, float time, float delay, TweenMode mode, int cycles) {
  if (!object || Find(object) || !IsScaleOrPosition(parameter)) return;
  // Zero cycles count as one; negative ones pass unchanged, and Step does not count them down.
  running.push_back({object, object->name, std::move(onEndCallback), parameter, start, target, time, delay,
                     mode, cycles == 0 ? 1 : cycles});
  running.back().Step();
}

void TweenAnimation::Stop(SceneObject* object) {
  if (Running* tween = Find(object)) tween->stopped = true;
}

TweenAnimation::Running* TweenAnimation::Find(const SceneObject* object) {
  const auto found = std::ranges::find_if(
      running, [object](const Running& tween) { return !tween.stopped && tween.object.Get() == object; });
  return object && found != running.end() ? &*found : nullptr;
}

void TweenAnimation::OnFrame() {
  TweenAnimationBase::OnFrame();
  // An end callback may add an entry during this loop, and a list keeps references valid. The loop
  // reaches the new entry too, but `steppedAt` prevents a second step in the same frame.
  for (Running& tween : running) {
    if (!tween.IsOver() && tween.steppedAt != Time::Frame()) tween.Step();
  }
  running.remove_if([](const Running& tween) { return tween.IsOver(); });
}

void TweenAnimation::Running::Step() {
  steppedAt = Time::Frame();
  if (!object) {
    Log::Info("{}{}", name, parameter == TweenParameter::Scale ? " transform is null! " : " is NULL");
    leg = Leg::Rest;
    stopped = true;
    return;
  }
  // Reached in the step after arrival. With 3 cycles the count goes 2, 1, 0, and the callback runs
  // each time.
  if (leg == Leg::Rest) {
    // The object is free before its last callback runs, so that the callback can start the next tween.
    if (cycles > 0) stopped = --cycles == 0;
    leg = Leg::Delay;
    onEnd();
    if (stopped) return;
  }
  if (leg == Leg::Delay) {
    // A delay of 0.1 at 0.04 a frame waits three steps; one of zero or less falls through to the
    // first move at once.
    if (elapsed < delay) {
      elapsed += TweenAnimationBase::Delta();
      return;
    }
    elapsed = 0;
    leg = Leg::Forward;
  }
  if (leg == Leg::Forward) {
    if (Move(start, target)) leg = mode == TweenMode::PingPong ? Leg::Back : Leg::Rest;
  } else if (Move(target, start)) {
    leg = Leg::Rest;
  }
}

bool TweenAnimation::Running::Move(Vec3 from, Vec3 to) {
  elapsed += TweenAnimationBase::Delta();
  const bool arrived = elapsed >= time;
  // For 0.04 s at 0.016 a frame, t is 0.4, then 0.8, and the third step writes `to` exactly and
  // drops the excess. A time of 0 arrives at once, so nothing is divided by it.
  WriteParameter(*object, parameter, arrived ? to : TweenValues::Blend(from, to, elapsed / time));
  if (arrived) elapsed = 0;
  return arrived;
}

void TweenContainer::Describe(Fields<TweenContainer>& fields) {
  fields.Optional("tweenType", &TweenContainer::tweenType);
}

void TweenContainer::Start() {
  // Looking up its own key could find this very container, which would then call itself without
  // end.
  if (tweenType != ServiceKey()) tweenController = Instance<ITweenAnimation>(tweenType);
}

void TweenContainer::Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter,
                           Vec3 start, Vec3 target, float time, float delay, TweenMode mode, int cycles) {
  if (!tweenController) return onEndCallback();
  tweenController->Tween(object, std::move(onEndCallback), parameter, start, target, time, delay, mode,
                         cycles);
}

TweenId TweenContainer::CreateSequence(const std::vector<TweenId>& tweens, int loops) {
  return tweenController ? tweenController->CreateSequence(tweens, loops) : TweenId();
}

TweenId TweenContainer::CreateSequenceComplex(const std::vector<TweenId>& tweens, int loops) {
  return tweenController ? tweenController->CreateSequenceComplex(tweens, loops) : TweenId();
}

void TweenContainer::AppendInterval(const TweenId& sequenceID, float time) {
  if (tweenController) tweenController->AppendInterval(sequenceID, time);
}

void MorvexAPI::Tween(SceneObject* object, TweenCallback onEndCallback, TweenParameter parameter, Vec3 start,
                      Vec3 target, float time, float delay, TweenMode, int) {
  if (!object || !IsScaleOrPosition(parameter)) return;
  // The calls below are given no start value, so the object is put there first, before the delay.
  // Unlike in TweenAnimation, a second request for the same object is not dropped.
  WriteParameter(*object, parameter, start);
  const TweenId id =
      parameter == TweenParameter::Scale ? DOScale(object, target, time) : DOLocalMove(object, target, time);
  SetDelay(id, delay);
  OnComplete(id, std::move(onEndCallback));
}

}  // namespace Qavo
