/*
 * Drives the players of animation clips once per frame, in the Animation phase. UpdateAll picks
 * the players that are awake, and Update lets each one advance, poses its object from the gathered
 * samples and only then runs the clip events that came due. Show fills the samples and Pass the
 * due events, so both belong to the Advance step.
 */
#include "engine/animation/animation_player.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/prefetch.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace Engine {

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
  fields.Optional("speed", &AnimationPlayer::speed)
      .Optional("unscaledTime", &AnimationPlayer::unscaledTime)
      .Optional("stagger", &AnimationPlayer::stagger);
}

void AnimationPlayer::Update(float seconds) {
  samples.clear();
  Advance(seconds * speed);
  rig.Apply(*Owner(), samples);
  AfterPose();
  if (dueEvents.empty()) return;

  // An event may destroy this player, so the handle is checked before each one. The queue is
  // emptied before the first event runs, so that events queued meanwhile do not disturb the loop.
  const Handle<AnimationPlayer> self = this;
  for (const ClipEvent& event : std::exchange(dueEvents, {})) {
    if (self) RunEvent(event);
  }
}

const ClipSample* AnimationPlayer::Leading() const {
  const ClipSample* leading = nullptr;
  for (const ClipSample& sample : samples) {
    // Only the layer of the first sample competes. With weights 0.3 and 0.7 there and 1.0 in
    // another layer, the 0.7 leads; a tie goes to the earlier sample.
    if (!leading || (sample.layer == leading->layer && sample.weight > leading->weight)) leading = &sample;
  }
  return leading;
}

void AnimationPlayer::OnEnabled() { entry.Join(this); }

void AnimationPlayer::OnDisabled() { entry.Leave(); }

void AnimationPlayer::Show(ClipSample sample) {
  if (sample.weight > 0 && sample.layerWeight > 0) samples.push_back(std::move(sample));
}

void AnimationPlayer::Pass(std::span<const ClipEvent> events, float length, bool loop, float from, float to) {
  if (events.empty() || to <= from) return;
  if (!loop || length <= 0) {
    // The end counts as passed on reaching it, and only then.
    for (const ClipEvent& event : events) {
      const float time = std::min(event.time, length);
      const bool atEnd = time == length && length > 0;
      // Counting the start of the span but not its end makes an event on a frame border fire once.
      // The clip's end is the reverse, as time stops there: for a length of 1, the frame from 0.9
      // to 1 fires an event at 1.
      if (atEnd ? from < time && time <= to : from <= time && time < to) dueEvents.push_back(event);
    }
    return;
  }
  // A long frame repeats an event at most a few times.
  const float firstLap = std::floor(from / length);
  for (float lap = 0; lap < 4 && (firstLap + lap) * length < to; ++lap) {
    for (const ClipEvent& event : events) {
      // Here from and to run on across laps. For a length of 2, the span 3.9 to 4.1 starts in lap
      // 1 and fires an event at 0 in lap 2. An event at the very end is pulled just inside its own
      // lap.
      const float time = (firstLap + lap) * length + std::min(event.time, length * 0.9999f);
      if (from <= time && time < to) dueEvents.push_back(event);
    }
  }
}

float AnimationPlayer::StartingPoint() const {
  // Steps of the golden ratio spread evenly, and leave the game's random numbers alone.
  static float point = 0;
  // All staggered players share the point: the first gets about 0.618, the next 0.236, then 0.854.
  return stagger ? point = Repeat(point + 0.618034f, 1) : 0;
}

void AnimationPlayer::RunEvent(const ClipEvent& event) {
  // Handles are taken up front because a handler may add or destroy components; a destroyed one
  // reads as null below.
  std::vector<Handle<Component>> listeners(Owner()->Components().begin(), Owner()->Components().end());
  onEvent(event);
  for (Component* component : listeners) {
    const OperationInfo* operation = component ? component->ClassInfo().FindOperation(event.call) : nullptr;
    if (!operation) continue;
    Reader reader("clip event " + event.call);
    const bool hasArgument = operation->readArgument && !event.argument.IsNull();
    // The cast to void* gives the start of the complete object, from which the operation's offset
    // is counted.
    operation->invoke(
        static_cast<std::byte*>(dynamic_cast<void*>(component)) + operation->offset,
        hasArgument ? Parameters{operation->readArgument(event.argument, reader)} : Parameters{});
  }
}

void AnimationPlayer::UpdateAll() {
  // Events may enable, disable and destroy players.
  std::vector<Handle<AnimationPlayer>> awake;
  const std::span<AnimationPlayer* const> all = Roster<AnimationPlayer>::All();
  for (size_t i = 0; i < all.size(); ++i) {
    // Thousands of players, most of them asleep, each read for one flag.
    constexpr size_t kAhead = 8;
    if (i + kAhead < all.size()) Prefetch(&all[i + kAhead]->asleep);
    if (!all[i]->asleep) awake.emplace_back(all[i]);
  }
  for (AnimationPlayer* player : awake) {
    // Checked again here, since the events of an earlier player may have destroyed or disabled
    // this one.
    if (!player || !player->ActiveAndEnabled()) continue;
    try {
      player->Update(player->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    } catch (const std::exception& error) {
      // Caught per player, so that one failure does not stop the rest.
      Log::Fault("In a clip event or IK pass: {}", error.what());
    }
  }
}

void RegisterAnimation() {
  Types::Register<AnimationClip, AnimatorController, ClipPlayer, Animator>();
  Scene::AddSystem(Phase::Animation, &AnimationPlayer::UpdateAll);
}

}  // namespace Engine
