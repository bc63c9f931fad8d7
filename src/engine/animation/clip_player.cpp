/*
 * Plays clips by name, each with its own weight, fade, speed and layer. A state is made when a
 * clip is first asked for and kept from then on, sorted by layer, because Advance has to show
 * lower layers first. Play and the fades only set targets; Advance moves weights and times towards
 * them and passes the results to the base class.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/mesh/model_file.h"

namespace Engine {
namespace {

constexpr float kGiveWaySeconds = 0.12f;

}  // namespace

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
  fields.Base<AnimationPlayer>()
      .Optional("model", &ClipPlayer::model)
      .Optional("clips", &ClipPlayer::clips)
      .Optional("play", &ClipPlayer::play)
      .Operation("Play", &ClipPlayer::Play);
}

void ClipPlayer::State::FadeTo(float newTarget, float seconds) {
  target = newTarget;
  if (seconds <= 0) weight = target;
  // The rate covers the distance in the given time: from 0.2 to 1 in 0.4 s is 2 a second.
  fadeRate = seconds > 0 ? std::abs(target - weight) / seconds : 0;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
  if (!Blend(name, 1, seconds)) return false;
  // Looked up after Blend, which may add a state and so move the others. Other layers keep
  // playing.
  const State* chosen = StateOf(name);
  for (State& state : states) {
    if (&state != chosen && state.layer == chosen->layer) state.FadeTo(0, seconds);
  }
  return true;
}

bool ClipPlayer::Blend(std::string_view name, float weight, float seconds) {
  State* state = StateOf(name);
  if (!state) return false;
  const bool stopped = state->weight <= 0 && state->target <= 0;
  // A clip that is still fading out goes on from where it is, without a jump; only a stopped or
  // ended one starts afresh.
  if (weight > 0 && (stopped || state->Ended())) {
    state->time = state->clip->loop ? StartingPoint() * state->clip->length : 0;
  }
  state->FadeTo(std::max(weight, 0.0f), seconds);
  return true;
}

void ClipPlayer::StopAll() {
  for (State& state : states) state.FadeTo(0, 0);
}

bool ClipPlayer::SetLayer(std::string_view name, int layer) {
  State* state = StateOf(name);
  if (!state) return false;
  state->layer = layer;
  // Sorting moves the states about, so `state` may point to another one afterwards.
  SortStates();
  return true;
}

bool ClipPlayer::SetSpeed(std::string_view name, float factor) {
  State* state = StateOf(name);
  if (state) state->speed = factor;
  return state != nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(states, [&](const State& state) {
    return state.clip->name == name && state.target > 0 && !state.Ended();
  });
}

Shared<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
  for (const Shared<AnimationClip>& clip : clips) {
    if (clip && clip->name == name) return clip;
  }
  return model ? model->FindClip(name) : nullptr;
}

void ClipPlayer::OnEnabled() {
  AnimationPlayer::OnEnabled();
  if (!play.empty() && !Play(play)) Log::Fault("{}: ClipPlayer has no clip \"{}\"", Owner()->Path(), play);
}

void ClipPlayer::OnDisabled() {
  AnimationPlayer::OnDisabled();
  // Without a clip to start afresh, a pooled model comes back doing what it was last told.
  if (!play.empty()) StopAll();
}

void ClipPlayer::Advance(float seconds) {
  for (State& state : states) {
    state.weight = MoveTowards(state.weight, state.target, state.fadeRate * std::abs(seconds));
    if (state.weight <= 0 && state.target <= 0) continue;

    const AnimationClip& clip = *state.clip;
    const float time = state.time + seconds * state.speed;
    // Pass needs the time before it is brought back into the clip, or events around the loop's
    // seam would be missed.
    Pass(clip.events, clip.length, clip.loop, state.time, time);
    state.time = WithinClip(time, clip.length, clip.loop);
    // An ended clip holds its last pose until something at its layer or below can take over.
    if (state.Ended() && state.target > 0 && HasSuccessor(state)) state.FadeTo(0, kGiveWaySeconds);
    Show({.clip = state.clip, .time = state.time, .weight = state.weight, .layer = state.layer});
  }
}

ClipPlayer::State* ClipPlayer::StateOf(std::string_view name) {
  for (State& state : states) {
    if (state.clip->name == name) return &state;
  }
  Shared<AnimationClip> clip = FindClip(name);
  if (!clip) return nullptr;
  states.push_back({.clip = std::move(clip)});
  SortStates();
  // Searched for again, since adding and sorting may have put it elsewhere.
  return StateOf(name);
}

void ClipPlayer::SortStates() { std::ranges::stable_sort(states, {}, &State::layer); }

bool ClipPlayer::HasSuccessor(const State& state) const {
  return std::ranges::any_of(states, [&](const State& other) {
    // The state that asks has ended, so it cannot count as its own successor.
    return other.layer <= state.layer && other.target > 0 && !other.Ended();
  });
}

}  // namespace Engine
