/*
 * Runs an AnimatorController's state machine and bends limbs over the result. Advance first undoes
 * the last IK, then takes at most one transition per layer, moves the fades on and hands weighted
 * clips to the base class through Show and Pass. AfterPose follows once the bones are posed: it
 * runs the IK handlers and bends the limbs they gave a weight. Prepare builds `values` and `runs`
 * on demand, indexed as the controller's parameters and layers are, so a change of controller must
 * discard both.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/two_bone_ik.h"
#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Motion = AnimatorController::Motion;

// Each motion's weight falls from 1 at its own point to 0 at every other. Along one parameter that is the
// plain mix of the two neighbours.
float BlendWeight(std::span<const Motion> motions, const Motion& motion, Vec2 point) {
  // With motions at 0, 2 and 6 and the point at 3, the one at 2 gets 0.75, the one at 6 gets 0.25
  // and the one at 0 is clamped to 0.
  float weight = 1;
  for (const Motion& other : motions) {
    const Vec2 step = other.at - motion.at;
    // Motions at the same point would divide by zero; skipped, they get equal weights.
    if (step != Vec2(0))
      weight = std::min(weight, 1 - glm::dot(point - motion.at, step) / glm::dot(step, step));
  }
  return std::max(weight, 0.0f);
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
  fields.Base<AnimationPlayer>()
      .Optional("controller", &Animator::controller)
      .Optional("ikBones", &Animator::ikBones)
      .Operation("Play", &Animator::Play)
      .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetController(Shared<AnimatorController> newController) {
  if (newController == controller) return;
  const Shared<AnimatorController> old = std::exchange(controller, std::move(newController));
  // The old values are indexed by the old controller's parameters, so both are taken out together
  // and matched to the new one by name.
  const std::vector<double> oldValues = std::exchange(values, {});
  runs.clear();
  Rebind();
  for (size_t i = 0; i < oldValues.size(); ++i) {
    // Only values that differ from their old initial are carried over, so untouched parameters
    // take the new controller's initials. The first Set also builds the new runs.
    if (oldValues[i] != old->parameters[i].initial) Set(old->parameters[i].name, oldValues[i]);
  }
}

bool Animator::IsInitialized() const { return controller && ActiveAndEnabled(); }

bool Animator::CrossFade(std::string_view state, float seconds) {
  // Without a controller `runs` stays empty, so the loop below never reads through the null
  // pointer.
  Prepare();
  for (size_t layer = 0; layer < runs.size(); ++layer) {
    const int index = controller->layers[layer].FindState(state);
    if (index == AnimatorController::kNone) continue;
    Enter(layer, index, seconds);
    return true;
  }
  return false;
}

std::string_view Animator::StateName(int layer) const {
  if (!controller || layer < 0 || layer >= std::ssize(controller->layers)) return {};
  const Playback* current = Current(layer);
  // Before the runs exist the answer is the first state, which is where Prepare will start the
  // layer.
  return controller->layers[layer].states[current ? current->state : 0].name;
}

Shared<AnimationClip> Animator::FindClip(std::string_view name) const {
  return controller ? controller->FindClip(name) : nullptr;
}

void Animator::OnDisabled() {
  AnimationPlayer::OnDisabled();
  // The next Prepare enters the first states again. It leaves `values` alone, since that is not
  // empty.
  runs.clear();
  for (size_t i = 0; i < values.size(); ++i) {
    if (controller->parameters[i].trigger) values[i] = 0;
  }
}

void Animator::Prepare() {
  if (!controller || !runs.empty()) return;
  if (values.empty()) {
    for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
  }
  for (const auto& layer : controller->layers) {
    runs.push_back({.weight = layer.weight});
    Enter(runs.size() - 1, 0, 0);
  }
}

void Animator::Set(std::string_view name, double value) {
  Prepare();
  const int index = controller ? controller->FindParameter(name) : AnimatorController::kNone;
  if (index != AnimatorController::kNone && std::isfinite(value)) values[index] = value;
}

double Animator::Get(std::string_view name) const {
  const int index = controller ? controller->FindParameter(name) : AnimatorController::kNone;
  if (index == AnimatorController::kNone) return 0;
  return values.empty() ? controller->parameters[index].initial : values[index];
}

const Animator::Playback* Animator::Current(int layer) const {
  // A run always has a playback: Prepare enters a state as soon as it adds the run, and Advance
  // never erases the last one.
  return layer >= 0 && layer < std::ssize(runs) ? &runs[layer].playbacks.back() : nullptr;
}

void Animator::Enter(size_t layer, int state, float fade) {
  LayerRun& run = runs[layer];
  // A fade instead keeps the older playbacks, and the new one is added behind them at weight 0. A
  // state may thus fade into a fresh start of itself.
  if (fade <= 0) run.playbacks.clear();
  run.fadeRate = fade > 0 ? 1 / fade : 0;
  const bool loops = controller->layers[layer].states[state].loop;
  run.playbacks.push_back({state, loops ? StartingPoint() : 0, fade > 0 ? 0.0f : 1.0f});
}

void Animator::TakeTransition(size_t layer) {
  const Playback current = runs[layer].playbacks.back();
  const auto holds = [&](const auto& condition) { return condition.Holds(values[condition.parameter]); };
  const auto onTrigger = [&](const auto& condition) {
    return controller->parameters[condition.parameter].trigger;
  };

  for (const auto& transition : controller->layers[layer].transitions) {
    const bool fromAny = transition.from.empty();
    if (!fromAny && std::ranges::count(transition.from, current.state) == 0) continue;
    if (transition.exitTime && current.laps < *transition.exitTime) continue;
    // With no conditions this holds, so the exit time alone decides.
    if (!std::ranges::all_of(transition.conditions, holds)) continue;

    // A standing condition that leads here from anywhere holds the layer here: it neither restarts the state
    // nor lets a later transition leave it for a frame.
    if (fromAny && transition.to == current.state && std::ranges::none_of(transition.conditions, onTrigger))
      return;

    // Triggers are used up only when the transition is taken; one that fails on another condition
    // leaves them set. Layers run in order, so a trigger used by a lower layer is already gone for
    // those above in the same update.
    for (const auto& condition : transition.conditions) {
      if (onTrigger(condition)) values[condition.parameter] = 0;
    }
    Enter(layer, transition.to, transition.fade);
    return;
  }
}

void Animator::Advance(float seconds) {
  // This has to precede the posing by clips, or the restored rotations would overwrite the new
  // pose.
  UnbendLimbs();
  Prepare();
  for (size_t layer = 0; layer < runs.size(); ++layer) {
    TakeTransition(layer);

    // The states left behind share what the current one lacks, in the proportions they had.
    std::vector<Playback>& playbacks = runs[layer].playbacks;
    const float before = playbacks.back().weight;
    const float after = std::min(1.0f, before + runs[layer].fadeRate * std::abs(seconds));
    // Once the fade is complete only the current playback remains. That also keeps the division
    // below from a zero divisor, as `before` is under 1 whenever older ones are left.
    if (after >= 1) playbacks.erase(playbacks.begin(), playbacks.end() - 1);
    for (Playback& playback : playbacks) {
      // If the current weight goes from 0.25 to 0.5, older weights of 0.45 and 0.3 are scaled by
      // 0.5 / 0.75 to 0.3 and 0.2, and the sum stays 1.
      playback.weight = &playback == &playbacks.back() ? after : playback.weight * (1 - after) / (1 - before);
      AdvancePlayback(layer, playback, seconds);
    }
    // The last playback is exempt, because a state that has just been entered may still weigh
    // nothing.
    playbacks.erase(std::remove_if(playbacks.begin(), playbacks.end() - 1,
                                   [](const Playback& playback) { return playback.weight < 1e-3f; }),
                    playbacks.end() - 1);
  }
}

void Animator::AdvancePlayback(size_t layer, Playback& playback, float seconds) {
  const AnimatorController::Layer& definition = controller->layers[layer];
  const AnimatorController::State& state = definition.states[playback.state];

  Vec2 point(0);
  for (int axis = 0; axis < std::ssize(state.blend); ++axis)
    point[axis] = static_cast<float>(values[state.blend[axis]]);
  // The motion nearest to the point weighs at least a half, so `total` is zero only for a state
  // without motions.
  float total = 0, length = 0, strongest = 0;
  const AnimationClip* leading = nullptr;
  for (const Motion& motion : state.motions) {
    const float weight = BlendWeight(state.motions, motion, point);
    total += weight;
    length += weight * motion.clip->length;
    if (weight > strongest) std::tie(strongest, leading) = std::tuple(weight, motion.clip.get());
  }
  // The blend lasts the weighted mean of its clips: 1 s at 0.75 with 0.6 s at 0.25 gives 0.9 s. A
  // state without motions counts a lap a second, so exit times work there too.
  length = length > 0 ? length / total : 1;

  const double factor = state.speedParameter == AnimatorController::kNone ? 1 : values[state.speedParameter];
  const float from = playback.laps;
  // Laps are never wrapped, as exit times and Pass count on over the laps.
  playback.laps += seconds * state.speed * static_cast<float>(factor) / length;

  // A state that was left runs no more events: an interrupted reload must not end.
  if (&playback == &runs[layer].playbacks.back()) {
    Pass(state.events, length, state.loop, from * length, playback.laps * length);
    // Just the weightiest clip's events run, so a blend of walk and run does not give each
    // footstep twice.
    if (leading) {
      Pass(leading->events, leading->length, state.loop, from * leading->length,
           playback.laps * leading->length);
    }
  }

  // All motions share one fraction, which keeps them in step: at 0.25 a 1.2 s clip stands at 0.3 s
  // and a 0.8 s clip at 0.2 s.
  const float fraction = WithinClip(playback.laps, 1, state.loop);
  for (const Motion& motion : state.motions) {
    // Dividing by `total` matters with two parameters, where the raw weights need not add up to 1.
    Show({motion.clip, fraction * motion.clip->length,
          playback.weight * BlendWeight(state.motions, motion, point) / total, static_cast<int>(layer),
          runs[layer].weight, definition.mask});
  }
}

void Animator::AfterPose() {
  if (onIK.Empty()) return;
  // Clearing comes first, so a limb that no handler asks for this time is left to the clips.
  for (Limb& limb : limbs) limb.target = {};
  onIK();
  for (IKGoal goal : ValuesOf<IKGoal>()) BendLimb(goal);
}

SceneObject* Animator::FindLimbEnd(IKGoal goal) const {
  return Owner()->FindDeep(ikBones.contains(goal) ? ikBones.at(goal) : NameOf(goal));
}

void Animator::BendLimb(IKGoal goal) {
  Limb& limb = limbs[static_cast<size_t>(goal)];
  const IKTarget& target = limb.target;
  if (target.positionWeight <= 0 && target.rotationWeight <= 0) return;

  if (!limb.end) {
    limb.end = FindLimbEnd(goal);
    // Where the other side's limb hangs from the same grandparent, that bone is the trunk.
    const SceneObject* other = FindLimbEnd(static_cast<IKGoal>(static_cast<int>(goal) ^ 1));
    // A hand whose grandparent also carries the other hand has one bone to turn, not two. The
    // answer is kept along with `end`.
    limb.jointed = !(limb.end && other && limb.end->Parent() && other->IsUnder(limb.end->Parent()->Parent()));
  }
  SceneObject* end = limb.end;
  if (!end || !end->Parent() || !end->Parent()->Parent()) return;

  limb.bent = true;
  // Saved before anything turns, in the order in which UnbendLimbs climbs: end, parent,
  // grandparent.
  limb.unbent = {end->LocalRotation(), end->Parent()->LocalRotation(),
                 end->Parent()->Parent()->LocalRotation()};
  if (target.positionWeight > 0) {
    const bool isLeg = goal == IKGoal::LeftFoot || goal == IKGoal::RightFoot;
    // The hints are in the owner's axes, so they turn with the character: legs bend along +z, arms
    // down and along -z.
    const Vec3 bendHint = Owner()->Rotation() * (isLeg ? Vec3(0, 0, 1) : Vec3(0, -0.8f, -0.6f));
    // A weight of 0.5 reaches for the point halfway between the clips' pose and the target.
    const Vec3 point = Lerp(end->Position(), target.position, target.positionWeight);
    limb.jointed ? ReachWithLimb(*end, point, bendHint) : PointLimb(*end, point);
  }
  // The end is turned last, because turning the bones above it turns it as well.
  end->SetRotation(Slerp(end->Rotation(), target.rotation, target.rotationWeight));
}

// Bones that no clip drives would otherwise keep the turn that IK gave them.
void Animator::UnbendLimbs() {
  for (Limb& limb : limbs) {
    // Clearing the flag restores each bend once; a later update without IK leaves the bones alone.
    if (!std::exchange(limb.bent, false)) continue;
    SceneObject* bone = limb.end;
    for (size_t i = 0; bone && i < limb.unbent.size(); ++i, bone = bone->Parent()) {
      bone->SetLocalRotation(limb.unbent[i]);
    }
  }
}

}  // namespace Engine
