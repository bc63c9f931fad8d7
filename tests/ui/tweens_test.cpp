/*
 * Checks two tween services by running the game for a set span and comparing positions, scales and
 * callback counts with values worked out by hand. TweenAnimation takes requests through the static
 * TweenExtensions, while MorvexAPI hands out ids that sequences, delays and callbacks are then
 * built on. Both services can move the fixture's one object, and count feeds one shared call
 * counter. Tweens made by MoveX are linear, so an expected position is the distance times the
 * share of the time that has passed.
 */
#include "ui/game_pause.h"
#include "ui/tweens/tween_behaviour.h"
#include "ui/tweens/tween_services.h"
#include "ui/ui_fixture.h"

namespace Qavo {
namespace {

class Tweens : public testing::Test {
 protected:
  float X() const { return object->LocalPosition().x; }
  TweenId MoveX(float end, float seconds) const {
    const TweenId id = morvex->DOLocalMoveX(object, end, seconds);
    morvex->SetEase(id, Ease::Linear);
    return id;
  }
  void Slide(float time, TweenMode mode, int cycles, float delay = 0) {
    TweenExtensions::TweenPosition(object, count, Vec3(0), {60, 0, 0}, time, mode, cycles, delay);
  }

  TweenAnimation* simple = SceneObject::Create("Simple")->AddComponent<TweenAnimation>();
  MorvexAPI* morvex = SceneObject::Create("Morvex")->AddComponent<MorvexAPI>();
  SceneObject* object = SceneObject::Create("Thing");
  int calls = 0;
  TweenCallback count = [this] { ++calls; };
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  for (const Ease ease : ValuesOf<Ease>()) {
    EXPECT_EQ(Evaluate(ease, 0), 0) << NameOf(ease);
    EXPECT_EQ(Evaluate(ease, 1), 1) << NameOf(ease);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.05f)
          << NameOf(ease) << " " << i;
    }
  }
  // Worked from the formulas at 0.25: InQuad is 0.25 squared = 0.0625, OutQuad is 1 - 0.75 squared
  // = 0.4375, and Unset gives the same as OutQuad.
  const std::pair<Ease, float> atAQuarter[] = {{Ease::InQuad, 0.0625f},     {Ease::OutQuad, 0.4375f},
                                               {Ease::InOutCubic, 0.0625f}, {Ease::OutSine, 0.3827f},
                                               {Ease::OutBounce, 0.4727f},  {Ease::InBack, -0.0641f},
                                               {Ease::OutElastic, 0.9116f}, {Ease::Unset, 0.4375f}};
  for (const auto& [ease, value] : atAQuarter)
    EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3f) << NameOf(ease);
}

TEST_F(Tweens, PingPongGoesThereAndBackAfterEachDelay) {
  Slide(1, TweenMode::PingPong, 2, 0.5f);
  for (int cycle = 0; cycle < 2; ++cycle) {
    RunFor(0.4f);
    EXPECT_EQ(X(), 0);
    RunFor(1.1f);
    EXPECT_NEAR(X(), 60, 4);
    EXPECT_EQ(calls, cycle);
    // A cycle lasts 0.5 + 1 + 1 = 2.5 seconds. The first pass ends at 2.55, so that the next 0.4
    // seconds stop at 2.95, inside the second delay that runs to 3.
    RunFor(1.1f - 0.05f * (1 - cycle));
  }
  RunFor(3);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, AnObjectPlaysOneSimpleTweenAtATime) {
  const TweenCallback thenGrow = [this] {
    TweenExtensions::TweenScale(object, count, 2, 0, TweenMode::OneWay);
  };
  TweenExtensions::TweenScale(object, thenGrow);
  // The scale tween still plays, so this request is dropped along with its callback. The first
  // tween's own callback may start another, as the object is free by then.
  Slide(0, TweenMode::OneWay, 0);
  RunFor(0.3f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object->LocalScale(), Vec3(2));
  EXPECT_EQ(calls, 1);

  Slide(0, TweenMode::OneWay, 0);
  EXPECT_EQ(X(), 60);
}

TEST_F(Tweens, StoppingSkipsTheCallbackButNotTheWayBack) {
  // Stopped at 0.5 on the way out, the object rests at 30; stopped at 1.5 on the way back, it
  // still travels on to 0.
  for (const auto& [stopAt, restsAt] : {std::pair(0.5f, 30.f), {1.5f, 0.f}}) {
    Slide(1, TweenMode::PingPong, -1);
    RunFor(stopAt);
    TweenExtensions::StopAllTweens(object);
    RunFor(3);
    EXPECT_NEAR(X(), restsAt, 1.1f);
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, WithoutAServiceTheCallbackRunsAtOnce) {
  DestroyNow(simple);
  TweenExtensions::TweenScale(object, count);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrTheCallbacksOwner) {
  Slide(1, TweenMode::OneWay, 1);
  const TweenId loop = morvex->CreateSequence({MoveX(1, 1), MoveX(0, 1)}, -1);
  morvex->OnComplete(loop, count);
  SceneObject* owner = SceneObject::Create("Owner");
  morvex->OnComplete(morvex->DOScaleX(simple->Owner(), 2, 1), {owner, [this] { ++calls; }});
  RunFor(0.5f);
  Destroy(object);
  Destroy(owner);
  RunFor(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(morvex->LiveCount(), 0u);
}

TEST_F(Tweens, ASequenceRepeatsDelaysIntervalsAndCallbacksUntilKilled) {
  const TweenId out = MoveX(60, 1), back = MoveX(0, 0.5f);
  morvex->SetDelay(out, 0.5f);
  morvex->OnStart(out, count);
  morvex->OnComplete(back, count);
  const TweenId loop = morvex->CreateSequence({out, back}, -1);
  morvex->AppendInterval(loop, 1);
  morvex->DOLocalMoveY(object, 7, 1);

  for (int pass = 0; pass < 3; ++pass) {
    // A pass is 0.5 delay + 1 out + 0.5 back + 1 interval = 3 seconds, or twelve samples 0.25
    // apart. Three passes with two callbacks each make 6.
    for (const float expected : {0, 0, 15, 30, 45, 60, 30, 0, 0, 0, 0, 0}) {
      RunFor(0.25f);
      ASSERT_NEAR(X(), expected, 0.1f) << pass;
    }
  }
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(object->LocalPosition().y, 7);
  RunFor(1);
  morvex->Kill(loop);
  RunFor(5);
  EXPECT_NEAR(X(), 30, 0.1f);
  EXPECT_EQ(morvex->LiveCount(), 0u);
}

TEST_F(Tweens, TimeScalesMultiply) {
  const TweenId step = MoveX(120, 12);
  morvex->SetTimeScale(step, 2);
  morvex->SetTimeScale(morvex->CreateSequence({step}), 0.5f);
  // 120 in 12 seconds is 10 a second, and 2 * 0.5 * 3 = 3 times that gives 30.
  morvex->GlobalTimeScale(3);
  RunFor(1);
  EXPECT_NEAR(X(), 30, 0.1f);
}

TEST_F(Tweens, APauseStopsGameTimeButNotTheTweensAndGivesBackThePaceItFound) {
  Time::SetScale(0.5f);
  MoveX(60, 1);
  {
    GamePause pause;
    pause.Hold();
    pause.Hold();
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(0.5f);
    EXPECT_NEAR(X(), 30, 0.6f);
    pause.Release();
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Released again, and then gone: the pace set since stays.
    Time::SetScale(0);
    pause.Release();
  }
  EXPECT_EQ(Time::Scale(), 0);
  // During the pause the tween ran at full pace, not at the 0.5 set before it. Outside a pause a
  // scale of 0 does stop it, so it stays at 30; at scale 1 it then gains 60 * 0.2 = 12.
  RunFor(0.5f);
  EXPECT_NEAR(X(), 30, 0.6f);

  Time::SetScale(1);
  {
    GamePause pause;
    pause.Hold();
  }
  EXPECT_EQ(Time::Scale(), 1);
  RunFor(0.2f);
  EXPECT_NEAR(X(), 42, 0.6f);
}

TEST_F(Tweens, AComplexSequencePlaysItsStepsTogether) {
  const TweenId both = morvex->CreateSequenceComplex({MoveX(60, 1), morvex->DOScaleY(object, 3, 0.5f)});
  morvex->AppendInterval(both, 0.5f);
  morvex->OnComplete(both, count);
  RunFor(0.6f);
  EXPECT_NEAR(X(), 36, 0.1f);
  EXPECT_EQ(object->LocalScale(), Vec3(1, 3, 1));
  // The interval follows the longer step, so the end comes at 1 + 0.5 = 1.5 seconds, between the
  // checks at 1.4 and 1.6.
  RunFor(0.8f);
  EXPECT_EQ(calls, 0);
  RunFor(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, LoopsThatTakeNoTimeDoNotHang) {
  const TweenId instant = MoveX(5, 0);
  morvex->OnComplete(instant, count);
  morvex->CreateSequence({instant}, -1);
  // An endless loop of zero length makes one pass a frame.
  Frames(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(Tweens, DriveEveryKindOfValue) {
  const auto halfway = [&](auto value, auto end) {
    const TweenId id = morvex->To(
        object, [&] { return value; }, [&](auto now) { value = now; }, end, 1);
    morvex->SetEase(id, Ease::Linear);
    RunFor(0.5f);
    // The lambdas refer to a value inside this call, so the tween has to end before the function
    // returns.
    morvex->Kill(id);
    return value;
  };
  EXPECT_NEAR(halfway(1e20, 3e20), 2e20, 1e15);
  EXPECT_EQ(halfway(10u, 0u), 5u);
  // Half of four letters is two, counted by character, as a Cyrillic letter takes two bytes in
  // UTF-8.
  EXPECT_EQ(halfway(std::string("abcd"), "ключ"), "клcd");
  EXPECT_NEAR(halfway(Color{0, 0, 0, 0}, Color{}).a, 0.5f, 1e-3f);
  EXPECT_NEAR(halfway(Area{}, Area{0, 0, 8, 8}).w, 4, 1e-3f);
  EXPECT_NEAR(halfway(Insets{}, Insets{2, 4, 6, 8}).right, 3, 1e-3f);
  // Through zero, not the long way round.
  EXPECT_NEAR(EulerAngles(halfway(Euler(0, 0, -10), Vec3(0, 0, 30))).z, 10, 0.1f);

  morvex->SetEase(morvex->DORotate(object, {0, 0, 360}, 1, RotateMode::FastBeyond360), Ease::Linear);
  RunFor(0.25f);
  EXPECT_NEAR(object->LocalEuler().z, 90, 0.1f);
}

TEST_F(Tweens, ABehaviourTweensWhileItIsEnabled) {
  RegisterUI();
  SceneObject* pulse = Testing::FromJson(R"({"TweenBehaviour": {"tweenScale": {
      "use": true, "object": ".", "targetValue": 2, "time": 0.5, "cycles": -1, "mode": "OneWay"}}})");
  pulse->GetComponent<TweenBehaviour>()->OnEndTween.Add(nullptr, count);
  // 1.25 / 0.5 is two whole cycles and half of a third, so there are 2 calls and the scale is left
  // at 1.5.
  RunFor(1.25f);
  pulse->SetActive(false);
  RunFor(2);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(pulse->LocalScale().x, 1.5f, 0.1f);
}

TEST_F(Tweens, TheForwarderHandsRequestsToTheServiceItNames) {
  SceneObject::Create("Forwarder")->AddComponent<TweenContainer>()->tweenType = StaticType::Morvex;
  Frames();
  // Here each leg counts as a cycle: out, back and out again take 1.5 seconds, end at 60 and call
  // back once.
  Slide(0.5f, TweenMode::PingPong, 3);
  RunFor(2);
  EXPECT_EQ(X(), 60);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Qavo
