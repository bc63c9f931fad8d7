/*
 * Plays clips through delay, motion and steps, handing unused time on to what follows.
 * Timeline::Advance drives the clips in `playing`; a clip drives its steps through the same
 * TweenClip::Advance, which returns the seconds it did not need. `byId` keeps a clip reachable
 * after Detach has taken it out of `playing`, until Forget drops it with its steps.
 */
#include "ui/tweens/timeline.h"

#include <algorithm>
#include <utility>

namespace Qavo {
namespace {

// Bounds the work of a loop whose pass takes next to no time.
constexpr int kMaxPassesPerStep = 16;

}  // namespace

// Looks through nested steps too, so one lost target ends the whole sequence.
bool TweenClip::IsOrphaned() const {
  return (binder && !target) ||
         std::ranges::any_of(steps, [](const auto& step) { return step->IsOrphaned(); });
}

// Time is scaled on the way in and unscaled on the way out: at timeScale 2, a 1 second clip given
// 0.75 plays 1.5, has 0.5 over and returns 0.25.
float TweenClip::Advance(float seconds) {
  if (IsOver()) return seconds;
  if (!(timeScale > 0)) return 0;

  seconds *= timeScale;
  for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
    const float before = seconds;
    if (!PlayPass(seconds)) break;

    const int played = passes + 1;
    const bool last = loops >= 0 && played >= loops;
    if (last) {
      stage = Stage::Finished;
    } else {
      // Rewind zeroes `passes`, so the count is put back after it; in the steps the zero lets
      // their own loops run again.
      Rewind();
      passes = played;
    }
    TweenCallback{onComplete}();  // a copy, since the callback may replace itself
    if (IsOver()) return timeScale > 0 ? seconds / timeScale : 0;
    if (seconds == before) break;
  }
  return 0;
}

bool TweenClip::PlayPass(float& seconds) {
  if (stage == Stage::Delay) {
    if (!Spend(seconds, delay)) return false;
    stage = Stage::Motion;
    TweenCallback{onStart}();
    // The callback may have killed the clip or destroyed the target that the binder is about to
    // read.
    if (killed || (binder && !target)) return false;
    if (binder) write = binder();
  }
  if (stage == Stage::Motion) {
    const bool arrived = Spend(seconds, duration);
    // Not having arrived implies a duration above zero, so the division is defined. 0.05 of 0.2
    // seconds is progress 0.25, which OutQuad turns into 0.4375.
    if (write && target) write(arrived ? 1 : Evaluate(ease, elapsed / duration));
    if (!arrived) return false;
    stage = Stage::Steps;
  }
  return PlaySteps(seconds) && !killed;
}

// With 0.1 still needed, 0.25 seconds leave 0.15 and reset `elapsed` for the next stage.
bool TweenClip::Spend(float& seconds, float length) {
  const float needed = std::max(0.f, length - elapsed);
  if (seconds < needed) {
    elapsed += std::exchange(seconds, 0);
    return false;
  }
  seconds -= needed;
  elapsed = 0;
  return true;
}

bool TweenClip::PlaySteps(float& seconds) {
  const float given = seconds;
  bool allOver = true;
  // By index, because a callback may append an interval.
  for (size_t i = 0; i < steps.size() && !killed && (allOver || together); ++i) {
    const auto step = steps[i];
    // Steps played together each get the full time, and the smallest remainder counts: given 0.5,
    // steps of 0.2 and 0.4 leave 0.1.
    seconds = std::min(seconds, step->Advance(together ? given : seconds));
    allOver = allOver && step->IsOver();
  }
  return allOver;
}

void TweenClip::Rewind() {
  stage = Stage::Delay;
  elapsed = 0;
  passes = 0;
  for (const auto& step : steps) step->Rewind();
}

std::shared_ptr<TweenClip> Timeline::Add() {
  auto clip = std::make_shared<TweenClip>();
  clip->id = std::to_string(++made);
  byId[clip->id] = clip;
  playing.push_back(clip);
  return clip;
}

TweenClip* Timeline::Find(const TweenId& id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second.get();
}

std::shared_ptr<TweenClip> Timeline::Detach(const TweenId& id) {
  const TweenClip* wanted = Find(id);
  // From the back, where a clip that was made a moment ago is.
  for (auto clip = playing.rbegin(); wanted && clip != playing.rend(); ++clip) {
    // Leaves an empty slot instead of erasing, so that indices hold for an Advance in progress;
    // its sweep removes the slot.
    if (clip->get() == wanted) return std::move(*clip);
  }
  return nullptr;
}

void Timeline::Advance(float seconds) {
  // Clips that callbacks make wait for the next step, so that their makers can finish setting them up.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    // Copied, because a callback may grow `playing` or empty this slot while the clip runs.
    const auto clip = playing[i];
    if (!clip) continue;
    if (clip->IsOrphaned()) clip->killed = true;
    clip->Advance(seconds);
  }
  std::erase_if(playing, [this](const auto& clip) {
    if (clip && clip->IsOver()) Forget(*clip);
    return !clip || clip->IsOver();
  });
}

void Timeline::Forget(const TweenClip& clip) {
  for (const auto& step : clip.steps) Forget(*step);
  byId.erase(clip.id);
}

}  // namespace Qavo
