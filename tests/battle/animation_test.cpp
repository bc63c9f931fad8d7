/*
 * Feeds messages to the animation components and reads back what they wrote to the animator. The
 * puppets' controller has one still state, so its parameters are the only result to look at. Time
 * passes only where a test runs frames, which lets it look at a pulse both before and after its
 * end.
 */
#include "battle/animation/animator_handlers.h"
#include "battle/animation/animator_logics.h"
#include "battle/animation/animator_systems.h"
#include "battle/animation/hands.h"
#include "battle/units_arena.h"
#include "engine/animation/animator.h"
#include "engine/physics3d/collider.h"

namespace Qavo {
namespace {

using Testing::FromJson;

// An object with `components` and an animator that knows every logic's parameters.
SceneObject* Puppet(std::string_view components) {
  // Doubled braces are literal ones to fmt, and the single pair takes the components. These must
  // be JSON members without braces of their own, and at least one, since a comma follows them.
  return FromJson(
      fmt::format(R"({{{}, "Animator": {{"controller": {{"layers": [{{"states": [{{"name": "Still"}}]}}],
    "parameters": {{"Speed": 0, "Speed_f": 0, "Vertical": 0, "Horizontal": 0, "InputAngle": 0, "WalkStopAngle": 0,
      "AngleMovement": 0, "Angle": 0, "HorAimAngle": 0, "VerAimAngle": 0, "WeaponClass": 0, "State": 0,
      "IsStopRU": false, "Hit": false, "IsHit1": false, "Dead": false, "IsDead": false}}}}}}}})",
                  components));
}

using Animation = UnitsTest;

TEST_F(Animation, EachLogicWritesItsOwnParameters) {
  struct Case {
    AnimatorLogicType logic;
    Vec3 direction;
    float speed;
    const char* parameter;
    float expected;
  };
  using enum AnimatorLogicType;
  // The first pair shows where walking backwards begins: a z of -0.8 mirrors Horizontal from 0.6
  // to -0.6, while a z of -0.05 still counts as sideways and keeps 1. RifleAnimsetPro is given the
  // same direction at two speeds, as 1 writes InputAngle and 0.05 writes the stop parameters.
  // IsStopRU is a bool, read here as 1.
  for (const Case& move :
       {Case{ToonSoldiers, {0.6f, 0, -0.8f}, 2, "Horizontal", -0.6f},
        Case{ToonSoldiers, {1, 0, -0.05f}, 2, "Horizontal", 1},
        Case{RifleAnimsetPro, kRight, 1, "InputAngle", -90},
        Case{RifleAnimsetPro, kRight, 0.05f, "WalkStopAngle", -90},
        Case{RifleAnimsetPro, kRight, 0.05f, "IsStopRU", 1}, Case{SimplePack, kRight, 0.4f, "Speed_f", 0.4f},
        Case{None, -kRight, 1, "AngleMovement", -90}}) {
    // A fresh puppet for each case, so no value is left over from the one before.
    auto* system = Puppet(R"("AnimatorSystemBase": {})")->GetComponent<AnimatorSystemBase>();
    system->SetLogic(std::make_unique<AnimatorSimple>(*system));
    system->SetLogicType(move.logic);
    system->Reaction(Message::Movement, {move.direction, move.speed});
    EXPECT_NEAR(system->GetAnimator()->GetFloat(move.parameter), move.expected, 0.01) << move.parameter;
  }
}

TEST_F(Animation, TheStandaloneSystemsPulseOnAHitAndAim) {
  const SceneObject* unit =
      Puppet(R"("AnimatorSystem": {"animator": "."}, "AnimatorSystemSimple": {"animator": "."})");
  const auto* animator = unit->GetComponent<Animator>();
  // Both systems drive the same animator, so the four names below are checked together, whichever
  // system wrote them.
  for (auto* system : unit->GetComponents<StandaloneAnimatorSystem>()) {
    system->Reaction(Message::Hit);
    system->Reaction(Message::Destroy);
  }
  for (const char* name : {"Hit", "IsHit1", "Dead", "IsDead"}) EXPECT_TRUE(animator->GetBool(name)) << name;
  Testing::RunFor(0.25f);
  EXPECT_FALSE(animator->GetBool("Hit") || animator->GetBool("IsHit1"));

  // The second point replaces the first. It lies one to the right and one down, which gives 90 and
  // 45, so aiming downwards is positive.
  for (const Vec3 point : {Vec3(0, 1, 1), Vec3(1, -1, 0)})
    unit->GetComponent<AnimatorSystem>()->Reaction(Message::Aiming, {point});
  EXPECT_NEAR(animator->GetFloat("HorAimAngle"), 90, 0.01);
  EXPECT_NEAR(animator->GetFloat("VerAimAngle"), 45, 0.01);
}

TEST_F(Animation, TheHandlerPulsesEachShotAndShrinksTheCapsuleForACrouch) {
  const SceneObject* unit =
      FromJson(R"({"AnimatorHandler": {}, "CapsuleCollider": {}, "CapsuleController": {"collider": "."}})");
  auto* handler = unit->GetComponent<AnimatorHandler>();
  Testing::Listener listener;
  std::vector<int> shots;
  listener.onReaction = [&] {
    if (listener.last.Get<AnimationType>() == AnimationType::Shoot) shots.push_back(Int(listener.last));
  };
  handler->AddSubscriber(&listener);
  // The second shot comes one frame after the first. They must still read as two pulses, with a 0
  // between them and one 0 at the end.
  for (const int frames : {1, 3}) {
    handler->Reaction(Message::WeaponUsed);
    Testing::Frames(frames);
  }
  EXPECT_EQ(shots, (std::vector{0, 1, 0, 1, 0}));
  // The same key press is sent twice: the first crouches to 0.9 and the second stands up again to
  // 1.8.
  for (const float height : {0.9f, 1.8f}) {
    handler->Reaction(Message::Button, {ButtonKey::Sit, ButtonMode::Down});
    EXPECT_EQ(unit->GetComponent<CapsuleCollider>()->height, height);
  }
}

TEST_F(Animation, TheSwitcherWritesTheLastWeaponClassAndTheHandsHideAfterUse) {
  SceneObject* unit = Puppet(R"("AnimatorSwitcher": {"message": "WeaponChase", "animator": "."})");
  // All three arrive before a frame has run. Only the last, None, may remain, and the animator
  // holds it as 9.
  for (const WeaponClass held : {WeaponClass::Shotgun, WeaponClass::HandGun, WeaponClass::None})
    unit->GetComponent<AnimatorSwitcher>()->Reaction(Message::WeaponChase, {held});
  Testing::Frames(3);
  EXPECT_EQ(unit->GetComponent<Animator>()->GetInteger("WeaponClass"), 9);

  auto* hands = Puppet(R"("AnimatorHands": {"animator": "."})")->GetComponent<AnimatorHands>();
  Testing::Frames();
  hands->Reaction(Message::WeaponPrepared);
  hands->Reaction(Message::WeaponUsed);
  // The two runs bracket the delay: the hands are still there after 0.9 seconds and gone after
  // 1.1.
  Testing::RunFor(0.9f);
  EXPECT_TRUE(hands->Owner()->Active());
  Testing::RunFor(0.2f);
  EXPECT_FALSE(hands->Owner()->Active());
}

}  // namespace
}  // namespace Qavo
