/*
 * Turns a plant's kind of motion into endless tween loops on a picture and, where it moves
 * sideways, on its shadow. StartPlantMotion builds a short-lived Choreography, whose Start picks
 * the loops for the kind. Small step helpers make single tweens, Loop strings them into a
 * sequence, and several loops on one picture run side by side. Targets are measured from the
 * height and position read at construction, so a picture must be at rest when its motion starts.
 * The index lets pictures of one plant play different parts.
 */
#include "games/farm/ui/plant_motions.h"

#include "core/helpers/random_helpers.h"
#include "games/farm/ui/slot_animations.h"
#include "ui/tweens/itween_animation.h"

namespace Qavo::Farm {
namespace {

using enum Ease;
using Kind = SeedsImageAnimation;

// One kind of motion on one picture. Every random value is drawn as it starts, so a picture keeps its rhythm.
class Choreography {
 public:
  // Height and rest are read here once. Later steps aim at these values and not at the current
  // ones, so repeated loops do not drift.
  Choreography(ITweenAnimation& service, PlantPair& picture, const ReferencePlant& design, int pictureIndex,
               float tempo = 1)
      : tweens(service),
        pair(picture),
        plant(design),
        index(pictureIndex),
        body(pair.plant->Owner()),
        shadow(pair.shadow->Owner()),
        beat(static_cast<float>(design.seedsAnimationSpeed) * 0.5f * tempo),
        power(static_cast<float>(design.seedsAnimationPower)),
        height(body->LocalScale().y),
        rest(pair.plant->GetRect().AnchoredPosition()) {}

  void Start(Kind kind) {
    switch (kind) {
      // Half the beat is kept and the other half replaced by a random share: a beat of 1 with a
      // draw of 0.4 gives 0.7.
      case Kind::JerkRnd: beat = 0.5f * beat + 0.5f * GetRndF(beat); [[fallthrough]];
      case Kind::Jerk: return Jerk();
      case Kind::Swinging: return Swing(10 * power, {beat, beat});
      case Kind::SwingingRnd: return Swing(10 * power, Jittered(beat, 0.5f));
      case Kind::SwingingRndSynchro: return Swing(10 * power, Uneven());
      case Kind::Bouncing: return Breathe({beat, beat});
      // A turn to one side lasts two beats, as long as one full stretch and return, so the picture
      // leans the other way with each bounce.
      case Kind::BouncingLR1: Breathe({beat, beat}); return Swing(10 * power, Vec2(2 * beat));
      case Kind::BouncingLR2:
        // Starts stretched and shrinks first, the opposite phase to BouncingLR1.
        body->SetLocalScale({body->LocalScale().x, Stretch(), 1});
        Loop({ScaleY(height, beat, InOutQuad), ScaleY(Stretch(), beat, InOutQuad)});
        return Swing(10 * power, Vec2(2 * beat));
      case Kind::BouncingRnd: return Breathe(Jittered(beat, 0.1f));
      case Kind::BouncingRndSwing: Breathe(Jittered(beat, 0.1f)); return Shiver();
      case Kind::BouncingRndDelayed:
        Loop({After(3 + GetRndF(3), ScaleY(Stretch(), 0.1f, OutCubic)), ScaleY(height, 0.2f, OutBounce)});
        return Swing(3, {beat, beat});
      case Kind::BouncingRndSynchro: return Breathe(Uneven());
      case Kind::Jumping: return Hop(10 * power);
      case Kind::JumpingRndDelayed:
        Loop({After(3 + GetRndF(3), Lift(10 * power, 0.3f, OutCubic)), Lift(0, 0.3f, OutBounce)});
        return Swing(6 * beat, {beat, beat});
      case Kind::JumpBounceSwing: return Medley();
      case Kind::JumpBounceJSwing:
        Medley();
        // Medley gives picture 1 Bouncing, which changes only the scale, so the y position is free
        // for the somersault's jumps.
        if (index == 1) Somersault();
        return;
      case Kind::Dodge: return Dodge(GetRnd(10, true) + 3);
      case Kind::DodgeSwing:
        Dodge(GetRnd(10, true) + 3);
        return Swing(10 * power, Jittered(beat / 2, beat / 2));
      case Kind::DodgeJump:
        Dodge(GetRnd(10, true) + 3);
        return Loop({Lift(3 + power * static_cast<float>(GetRnd(10, true)), beat / 2, OutQuad),
                     Lift(0, beat / 2, OutQuad)});
      // Picture 0 leaps and the others dodge it.
      case Kind::DodgeJump1: return index == 0 ? LeapAndTurn() : Dodge(GetRnd(20, true) / 2 + 10);
      case Kind::SwingDoubleJump:
        Swing(10 * power, Jittered(beat / 2, beat / 2));
        return Loop({After(3 + GetRndF(3), Lift(100 * power, 0.3f, OutQuad)), Lift(0, 0.3f, InQuad),
                     After(0.1f + GetRndF(0.1f), Lift(50 * power, 0.2f, OutQuad)), Lift(0, 0.2f, InQuad)});
      case Kind::Walk2: return Walk();
      // The walk moves the position and the bounce changes the y scale, so the two loops do not
      // fight over one value.
      case Kind::Walk2Bounce: Walk(); return Add(Kind::Bouncing);
      case Kind::RunRndDelayed: Run(); return Add(Kind::Bouncing);
      case Kind::CrazyChild:
        // Picture 0 breathes at a third of the usual pace, picture 1 hops and runs about, and
        // further pictures stay still.
        if (index == 0) Breathe(Vec2(3 * beat));
        if (index != 1) return;
        Hop(20 * power);
        return Add(Kind::RunRndDelayed);
      case Kind::None: return;
    }
  }

 private:
  // Steps.
  TweenId Eased(TweenId id, Ease ease) const {
    tweens.SetEase(id, ease);
    return id;
  }
  // Like the other steps, it hands back the id it was given, so steps can be nested: After(2,
  // Lift(...)) is still one tween for Loop.
  TweenId After(float delay, TweenId id) const {
    tweens.SetDelay(id, delay);
    return id;
  }
  TweenId Then(TweenId id, std::function<void()> action) const {
    tweens.OnComplete(id, {&pair, std::move(action)});
    return id;
  }
  TweenId ScaleY(float to, float time, Ease ease) const {
    return Eased(tweens.DOScaleY(body, to, time), ease);
  }
  // Measured from rest, so Lift(0, ...) means back to the ground: with rest.y at 40, a lift of 10
  // goes to 50.
  TweenId Lift(float by, float time, Ease ease) const {
    return Eased(tweens.DOLocalMoveY(body, rest.y + by, time), ease);
  }
  // The shadow is also sent to places measured from the picture's own rest, which keeps both on
  // the same x.
  TweenId Slide(SceneObject* object, float by, float time) const {
    return Eased(tweens.DOLocalMoveX(object, rest.x + by, time), Linear);
  }
  TweenId Go(SceneObject* object, Vec2 by, float time) const {
    return Eased(tweens.DOLocalMove(object, Vec3(rest + by, 0), time), Linear);
  }
  TweenId Rotate(float degrees, float time) const {
    // The lambdas copy the object pointer instead of capturing this, because the Choreography is
    // gone long before its tweens end. Face copies its objects for the same reason.
    const auto get = [object = body] { return object->LocalRotation(); };
    const auto set = [object = body](const Quat& rotation) { object->SetLocalRotation(rotation); };
    return Eased(tweens.To(body, get, set, Vec3(0, 0, degrees), time), InOutQuad);
  }
  void Loop(const std::vector<TweenId>& steps) const { tweens.CreateSequence(steps, -1); }

  // An action that turns picture and shadow to a side, or about when that is 0.
  std::function<void()> Face(float side) const {
    return [objects = std::array{body, shadow}, side] {
      for (SceneObject* object : objects) {
        Vec3 scale = object->LocalScale();
        scale.x = side == 0 ? -scale.x : std::abs(scale.x) * side;
        object->SetLocalScale(scale);
      }
    };
  }

  // The times of a loop's two halves.
  static Vec2 Jittered(float time, float jitter) { return {time + GetRndF(jitter), time + GetRndF(jitter)}; }
  // One half gains what the other loses, so a loop always lasts two beats. With a beat of 1 and a
  // draw of 0.2 the halves are 0.9 and 1.1. Pictures sway unevenly yet stay in step, which
  // Jittered does not ensure.
  Vec2 Uneven() const {
    const float shift = GetRndF(0.6f) * beat;
    return {0.7f * beat + shift, 1.3f * beat - shift};
  }
  float Stretch() const { return height + 0.1f * height * power; }

  // A second motion on the same picture, a little out of step.
  void Add(Kind kind) const { Choreography(tweens, pair, plant, index, 0.8f + GetRndF(0.4f)).Start(kind); }

  void Swing(float degrees, Vec2 times, float pause = 0) const {
    // Begins at the angle where the loop ends, so there is no jump when it repeats.
    body->SetLocalEuler({0, 0, -degrees});
    Loop({After(pause, Rotate(degrees, times.x)), After(pause, Rotate(-degrees, times.y))});
  }

  void Breathe(Vec2 times) const {
    Loop({ScaleY(Stretch(), times.x, InOutQuad), ScaleY(height, times.y, InOutQuad)});
  }

  void Hop(float lift) const {
    // Up and down take a beat each, then a quick squash and recovery on landing take a quarter
    // each, 2.5 beats in all.
    Loop({Lift(lift, beat, OutQuad), Lift(0, beat, InQuad), ScaleY(height - 0.1f * power, beat / 4, OutQuad),
          ScaleY(height, beat / 4, OutQuad)});
  }

  void Jerk() const {
    // A breath lasts two thirds of a beat and a lift one beat, so three breaths fit into two
    // lifts.
    Breathe(Vec2(beat / 3));
    Loop({Lift(20 * power, beat / 2, OutQuad), Lift(0, beat / 2, OutQuad)});
    Swing(16 * power, Vec2(2 * beat), beat);
  }

  void Shiver() const {
    // With a beat of 1 and a draw of 0.25 each turn takes 1.5 / 15 = 0.1 seconds. The turns below
    // shrink to 0, leaving the picture upright for the next round.
    const float time = (beat + 2 * GetRndF(beat)) / 15;
    Loop({After(5 + GetRndF(15), Rotate(10 * power, time)), Rotate(-8 * power, time), Rotate(6 * power, time),
          Rotate(-4, time), Rotate(2, time), Rotate(0, time)});
  }

  void Medley() const {
    constexpr std::array kByIndex{Kind::Jumping, Kind::Bouncing, Kind::Swinging, Kind::JumpingRndDelayed};
    // Pictures beyond the fourth get no motion.
    if (index < std::ssize(kByIndex)) Add(kByIndex[index]);
  }

  void Somersault() const {
    const float time = beat / 3;
    // The turn about happens on landing from the high jump, before the second jump of half the
    // height.
    Loop({After(static_cast<float>(4 + GetRnd(6)), Lift(50 * power, time, OutQuad)),
          Then(Lift(0, time, InQuad), Face(0)), Lift(25 * power, time, OutQuad), Lift(0, time, InQuad)});
  }

  void Dodge(int reach) const {
    // Drawn once, outside the loop, so that picture and shadow share the same times and do not
    // part.
    const Vec2 times = Jittered(beat / 3, beat);
    for (SceneObject* object : {body, shadow})
      Loop({Slide(object, power * static_cast<float>(reach), times.x), Slide(object, 0, times.y)});
  }

  void LeapAndTurn() const {
    Loop({ScaleY(1.05f * height, beat / 10, InOutQuad), ScaleY(height, beat / 10, InOutQuad)});
    // The last Lift(0, ...) moves nothing, since the picture is already down. It serves as a wait
    // of four seconds or more before the turn.
    Loop({Lift(60, 0.3f, OutQuad), Lift(0, 0.3f, InQuad), Then(Lift(0, 4 + GetRndF(1), Unset), Face(0))});
  }

  // Walkers head for the far side of the slot.
  float FaceOwnSide() const {
    // A picture exactly in the middle counts as standing on the right.
    const float side = pair.rectTransform->AnchoredPosition().x < 0 ? -1 : 1;
    Face(side)();
    return side;
  }

  void Walk() const {
    const float time = 10 * beat + 20 * GetRndF(beat);
    const Vec2 reach{GetRnd(200, true) / 2 + 100, GetRnd(100, true) / 2 + 50};
    const float side = FaceOwnSide();
    // Against the side it stands on: on the left side is -1, so a reach of {150, 75} at power 1
    // gives a way of {150, 75}, and on the right {-150, -75}.
    const Vec2 way = -side * power * reach;
    // The second turn restores the facing set by FaceOwnSide, so each round starts like the first.
    // Face turns the shadow too, so the shadow's loop needs no turns.
    Loop({Then(Go(body, way, time), Face(-side)), Then(Go(body, Vec2(0), time), Face(side))});
    Loop({Go(shadow, way, time), Go(shadow, Vec2(0), time)});
  }

  void Run() const {
    const float time = 3 * beat + 20 * GetRndF(beat), pause = 3 + GetRndF(3);
    const int reach = GetRnd(400, true) / 2 + 200;
    const float side = FaceOwnSide(), way = -side * power * static_cast<float>(reach);
    // The third step stays in place at home as a pause. The shadow's loop has the same three
    // lengths; change both together or the shadow falls out of step.
    Loop({Then(Slide(body, way, time), Face(-side)), Slide(body, 0, time),
          Then(Slide(body, 0, pause), Face(side))});
    Loop({Slide(shadow, way, time), Slide(shadow, 0, time), Slide(shadow, 0, pause)});
  }

  ITweenAnimation& tweens;
  PlantPair& pair;
  const ReferencePlant& plant;
  int index;
  SceneObject *body, *shadow;
  float beat;  // seconds
  float power;
  float height;  // the y scale at rest
  Vec2 rest;
};

}  // namespace

void StartPlantMotion(ITweenAnimation& tweens, PlantPair& pair, const ReferencePlant& plant, int index) {
  Choreography(tweens, pair, plant, index).Start(plant.seedsAnimation);
}

}  // namespace Qavo::Farm
