/*
 * Plays clips and animator controllers on small object trees, lets time pass, and compares the
 * poses, colours and events that result. The fixture's clips hold limbs at fixed x values, so the
 * x of "Legs" or "Arms" tells which clip, blend or layer is driving it. Make builds a fresh body
 * around a given component, and X and Heard then read from that current body. Parameters and
 * controllers changed in a test show in the pose after a frame has run.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Receives the calls that clip events make by name. Hear keeps its arguments in order, so a test
// can check both how often and when events ran; Vanish destroys its own object in the middle of
// such a call.
struct Ear : Component {
  static void Describe(Fields<Ear>& fields) {
    fields.Operation("Hear", &Ear::Hear).Operation("Vanish", &Ear::Vanish);
  }
  void Hear(const std::string& word) { heard.push_back(word); }
  void Vanish() { DestroyNow(Owner()); }

  std::vector<std::string> heard;
};

// A looping clip that holds the objects "Legs" and "Arms" at one x.
std::string Holding(float x) {
  // Doubled braces are format escapes for single ones. The index in {0} lets one argument fill
  // both tracks, and the single key at time 0 keeps the pose constant at any moment of the clip.
  return fmt::format(
      R"({{"loop": true, "length": 1, "tracks": [{{"target": "Legs", "position": [[0, [{0}, 0, 0]]]}},
                                                               {{"target": "Arms", "position": [[0, [{0}, 0, 0]]]}}]}})",
      x);
}

class Animation : public testing::Test {
 protected:
  void SetUp() override {
    Types::Register<Ear>();
    // The wave clip moves the arms alone and gives no length, so its last key and its event at 1
    // mark its end. In the first layer the Move state puts ten at Speed 1 and twenty at Speed 3,
    // so Speed 2 blends to 15. Transitions without "from" apply from any state, and "Dead" stands
    // before "Move" so that it wins when both conditions hold.
    MountFiles(
        {{"C/zero.clip", Holding(0)},
         {"C/ten.clip", Holding(10)},
         {"C/twenty.clip", Holding(20)},
         {"C/wave.clip", R"({"tracks": {"target": "Arms", "position": [[0, [100, 0, 0]], [1, [100, 0, 0]]]},
                                    "events": {"time": 1, "call": "Hear", "argument": "waved"}})"},
         {"Body.animator", R"({
      "parameters": {"Speed": 0, "Death": -1, "Wave": "trigger"},
      "layers": [
        {"states": [{"name": "Idle", "clip": "C/zero"},
                    {"name": "Move", "blend": "Speed", "clips": [{"clip": "C/ten", "at": 1}, {"clip": "C/twenty", "at": 3}]},
                    {"name": "Dead", "clip": "C/wave"}],
         "transitions": [{"to": "Dead", "when": "Death >= 0", "fade": 0},
                         {"to": "Move", "when": "Speed > 0.1", "fade": 0.5},
                         {"from": ["Move", "Dead"], "to": "Idle", "when": "!Speed", "fade": 0}]},
        {"mask": "Arms", "states": [{"name": "None"}, {"name": "Wave", "clip": "C/twenty", "loop": false}],
         "transitions": [{"to": "Wave", "when": "Wave", "fade": 0}, {"from": "Wave", "to": "None", "fade": 0}]}]})"}});
  }

  // The argument is a JSON member, such as "Animator": {...}, that is spliced into the body beside
  // the Ear and the two limbs. It has to describe a Player, as the result is dereferenced
  // unchecked. The legs rest at x 5, which is what they return to when nothing drives them.
  template <class Player>
  Player& Make(std::string_view component) {
    body = FromJson(fmt::format(
        R"({{{}, "Ear": {{}}, "children": [{{"name": "Legs", "position": [5, 0, 0]}}, {{"name": "Arms"}}]}})",
        component));
    return *body->GetComponent<Player>();
  }
  ClipPlayer& MakePlayer() {
    return Make<ClipPlayer>(R"("ClipPlayer": {"clips": ["C/zero", "C/ten", "C/wave"]})");
  }
  Animator& MakeAnimator() { return Make<Animator>(R"("Animator": {"controller": "Body"})"); }

  float X(std::string_view name) const { return body->FindDeep(name)->LocalPosition().x; }
  const std::vector<std::string>& Heard() const { return body->GetComponent<Ear>()->heard; }

  // A handle rather than a plain pointer, so that a test can ask whether the body still exists
  // after an event destroyed it.
  Handle<SceneObject> body;
};

TEST_F(Animation, WrittenClipDrivesEachPropertyAndGivesItBack) {
  MountFiles({{"A.svg", R"(<svg width="2" height="2"/>)"}, {"B.svg", R"(<svg width="2" height="2"/>)"}});
  SceneObject* chest =
      FromJson(R"({"position": [1, 1, 0], "SpriteRenderer": {"sprite": "A"}, "children": [{"name": "Glow"}],
    "ClipPlayer": {"play": "Drop", "clips": {"name": "Drop", "tracks": [
      {"relative": true, "position": [[0, [0, 0]], [1, [0, 4]]]},
      {"rotation": [[0, 0], [1, 360]], "scale": [[0, 1], [1, 3]], "color": [[0, "#000000"], [1, "#ff0000"]],
       "alpha": [[0, 1], [1, 0]], "sprite": [[0, "A"], [0.2, "B"]]},
      {"target": "Glow", "active": [[0, true], [0.2, false]]}]}}})");
  ClipPlayer& player = *chest->GetComponent<ClipPlayer>();
  const SpriteRenderer& picture = *chest->GetComponent<SpriteRenderer>();
  EXPECT_EQ(player.FindClip("Drop")->length, 1);

  // A quarter into a clip of one second: the relative track adds 4 * 0.25 = 1 to the resting y of
  // 1, the angle is 360 / 4 = 90, the scale 1 + 2 * 0.25 = 1.5, red 0.25 and alpha 0.75. Sprites
  // and the active flag cannot blend; they switch at their key at 0.2, which has passed.
  player.Update(0.25f);
  EXPECT_EQ(chest->LocalPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(chest->LocalEuler().z, 90, 0.01);
  EXPECT_EQ(chest->LocalScale(), Vec3(1.5f));
  EXPECT_EQ(picture.color, (Color{0.25f, 0, 0, 0.75f}));
  EXPECT_EQ(picture.sprite->name, "B");
  EXPECT_FALSE(chest->Find("Glow")->Active());

  // Far past the end the last keys hold, so y is 1 + 4 = 5 although the clip no longer counts as
  // playing.
  player.Update(5);
  EXPECT_EQ(chest->LocalPosition(), Vec3(1, 5, 0)) << "it holds its last pose";
  EXPECT_FALSE(player.IsPlaying("Drop"));

  // Stopping gives back the values from before the clip. The move to 9 afterwards shows that the
  // player has let go: if it still wrote the resting pose each frame, the position would jump
  // back.
  player.StopAll();
  Frames();
  EXPECT_EQ(chest->LocalPosition(), Vec3(1, 1, 0));
  EXPECT_EQ(picture.color, Color{});
  EXPECT_EQ(picture.sprite->name, "A");
  chest->SetLocalPosition({9, 9, 9});
  Frames();
  EXPECT_EQ(chest->LocalPosition(), Vec3(9));
}

TEST_F(Animation, UiMovesFromItsAnchorAlsoWhileTheGameIsPaused) {
  const SceneObject* toast =
      FromJson(R"({"Canvas": {}, "children": [{"name": "Toast", "Rect": {"anchor": "top", "size": 50},
    "Image": {}, "CanvasGroup": {}, "ClipPlayer": {"unscaledTime": true, "play": "x", "clips": {"name": "x", "tracks":
      {"position": [[0, [0, 0]], [0.1, [0, -80]]], "alpha": [[0, 1], [0.1, 0.5]], "color": [[0, "#ff0000"]]}}}}]})")
          ->Child(0);
  // With game time standing still, just the clip's unscaledTime can carry it past its last key at
  // 0.1.
  Time::SetScale(0);
  RunFor(0.2f);
  Time::SetScale(1);
  EXPECT_EQ(toast->GetComponent<Rect>()->AnchoredPosition(), Vec2(0, -80));
  EXPECT_EQ(toast->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(toast->GetComponent<Image>()->color, Color::Rgb(0xff0000));
}

TEST_F(Animation, ClipsFadeAndAHigherLayerCoversThemUntilItEnds) {
  ClipPlayer& player = MakePlayer();
  EXPECT_FALSE(player.Play("unknown"));
  player.Play("zero");
  Frames();
  // Halfway through a fade of one second from 0 to 10 the legs are at 5.
  player.CrossFade("ten", 1);
  RunFor(0.5f);
  EXPECT_NEAR(X("Legs"), 5, 0.01);

  // After 0.6 more seconds the fade below is complete, so the legs are at 10, while the wave on
  // layer 1 covers the arms. It ends after one second; then the arms fall back to the 10 of the
  // layer beneath, and its event at the very end has run once.
  player.SetLayer("wave", 1);
  player.Play("wave");
  RunFor(0.6f);
  EXPECT_EQ(X("Legs"), 10);
  EXPECT_EQ(X("Arms"), 100);
  RunFor(1);
  EXPECT_EQ(X("Arms"), 10);
  EXPECT_THAT(Heard(), ElementsAre("waved"));
}

TEST_F(Animation, EventsRunOnceALapAndMayDestroyTheirObject) {
  auto& looping =
      Make<ClipPlayer>(R"("ClipPlayer": {"play": "x", "clips": {"name": "x", "loop": true, "length": 1,
    "events": [{"time": 0, "call": "Hear", "argument": "a"}, {"time": 0.5, "call": "Hear", "argument": "b"}]}})");
  // The steps reach 0, 0.5, 1 and 2.25. The first two meet "a" and "b", the third wraps to "a",
  // and the last passes "b" at 1.5 and "a" at 2 but stops short of 2.5. One long step therefore
  // has to run the events of each lap that it crosses.
  for (float seconds : {0.0f, 0.5f, 0.5f, 1.25f}) looping.Update(seconds);
  EXPECT_THAT(Heard(), ElementsAre("a", "b", "a", "b", "a"));

  // Both events fall due at the same time. The first destroys the object, so the player must stop
  // there instead of calling "Hear" on what is gone.
  Make<ClipPlayer>(R"("ClipPlayer": {"play": "x", "clips": {"name": "x",
    "events": [{"time": 0.1, "call": "Vanish"}, {"time": 0.1, "call": "Hear", "argument": "late"}]}})");
  RunFor(0.2f);
  EXPECT_FALSE(body);
}

TEST_F(Animation, AnimatorFadesIntoABlendAndPlaysATriggerOnItsMask) {
  Animator& animator = MakeAnimator();
  // A name that the controller lacks must leave the rest undisturbed.
  animator.SetFloat("Unknown", 1);
  animator.SetFloat("Speed", 2);
  // Half of the 0.5 second fade from Idle at 0 to the blend at 15 gives 7.5; the next half second
  // completes it.
  RunFor(0.25f);
  EXPECT_NEAR(X("Legs"), 7.5, 0.01);
  RunFor(0.5f);
  EXPECT_NEAR(X("Legs"), 15, 0.01);

  // Speed 0.5 lies below the first blend point, so the blend stays at that clip's 10, and as it is
  // not zero the state stays Move. The trigger starts the upper layer, whose mask takes the arms
  // to 20 and leaves the legs alone. The transition uses the trigger up, so it reads false
  // afterwards.
  animator.SetFloat("Speed", 0.5f);
  animator.SetTrigger("Wave");
  Frames();
  EXPECT_EQ(X("Legs"), 10);
  EXPECT_EQ(X("Arms"), 20);
  EXPECT_FALSE(animator.GetBool("Wave"));
  // The way from Wave to None has no condition and is taken when the clip ends, after one second
  // as the state turns looping off.
  RunFor(1.1f);
  EXPECT_EQ(animator.StateName(1), "None");
  EXPECT_EQ(X("Arms"), 10);
}

TEST_F(Animation, AStandingConditionFromAnyStateHoldsItsState) {
  Animator& animator = MakeAnimator();
  animator.SetFloat("Speed", 2);
  // Death stays at 0 for the whole run, so its transition holds in every frame. Were Dead entered
  // anew each time, its clip would restart and never reach the event at 1; a single "waved" shows
  // that it is entered once.
  animator.SetInteger("Death", 0);
  RunFor(3);
  EXPECT_EQ(animator.StateName(), "Dead");
  EXPECT_THAT(Heard(), ElementsAre("waved"));
  EXPECT_EQ(X("Legs"), 5) << "no clip of this state drives it";
}

TEST_F(Animation, SwappingTheControllerKeepsParametersAndDisablingRestarts) {
  MountFiles(
      {{"Other.animator",
        R"({"parameters": {"Aim": false, "Speed": 0}, "layers": {"states": {"name": "Only", "clip": "C/twenty"}}})"}});
  Animator& animator = MakeAnimator();
  // Leaves the first state, so that the return to Idle after the object was switched off and on
  // proves a restart.
  animator.Play("Dead");
  body->SetActive(false);
  EXPECT_FALSE(animator.IsInitialized());
  body->SetActive(true);
  EXPECT_EQ(animator.StateName(), "Idle");

  // Both controllers declare Speed, and its value has to outlive the swap. Without a controller
  // the legs go back to their resting 5.
  animator.SetFloat("Speed", 2);
  Frames();
  animator.SetController(Resources::Load<AnimatorController>("Other"));
  Frames();
  EXPECT_EQ(animator.GetFloat("Speed"), 2);
  EXPECT_EQ(X("Legs"), 20);
  animator.SetController(nullptr);
  Frames();
  EXPECT_EQ(X("Legs"), 5);
}

TEST_F(Animation, IKPinsAHandAndLetsGo) {
  body = FromJson(
      R"({"Animator": {}, "children": [{"name": "Arm", "children": [{"name": "Forearm", "position": [0, -1, 0],
                      "children": [{"name": "RightHand", "position": [0, -1, 0]}]}]}]})");
  Animator& animator = *body->GetComponent<Animator>();
  IKTarget target{.rotation = Euler(0, 90, 0), .positionWeight = 1, .rotationWeight = 1};
  // The callback reads the target by reference, so changing the variable steers the hand from the
  // next frame on.
  animator.onIK.Add(&animator, [&] { animator.IK(IKGoal::RightHand) = target; });
  const SceneObject& hand = *body->FindDeep("RightHand");

  // Two bones of length 1 hang from the origin, so the hand reaches 2 at most. The first goal is
  // within reach, the second makes the straight arm fold back to distance 1, and the third at 9
  // leaves the arm stretched towards it, ending at 2. The rotation is met in each case, even where
  // the position is not.
  for (const auto& [goal, reached] :
       {std::pair{Vec3(0.5f, 0, 1), Vec3(0.5f, 0, 1)}, {{0, -1, 0}, {0, -1, 0}}, {{9, 0, 0}, {2, 0, 0}}}) {
    target.position = goal;
    Frames();
    EXPECT_LT(glm::distance(hand.Position(), reached), 0.01);
    EXPECT_LT(AngleBetween(hand.Rotation(), target.rotation), 0.1);
  }
  // The callback still runs, but with a default target, and the arm must hang straight down again.
  target = {};
  Frames();
  EXPECT_LT(glm::distance(hand.Position(), Vec3(0, -2, 0)), 0.001);
}

TEST_F(Animation, FaultsInAControllerAreNamedAndLeftOut) {
  // Capturing starts before the body is made, so that faults reported while the controller loads
  // are caught too.
  const LogCapture log;
  // Holds a clip that does not exist, a misspelt state, a misspelt parameter and an unknown
  // operator. The faulty transitions must be dropped: if a condition that cannot be read counted
  // as true, the animator would leave Idle for Run.
  Make<Animator>(R"("Animator": {"controller": {"parameters": {"Speed": 0}, "layers": {
    "states": [{"name": "Idle", "clip": "C/none"}, {"name": "Run"}],
    "transitions": [{"to": "Rum"}, {"to": "Run", "when": "Sped > 1"}, {"to": "Run", "when": "Speed ~ 1"}]}}})");
  RunFor(2);
  for (const char* text : {"C/none", "the nearest is \"Run\"", "the nearest is \"Speed\"", "Speed ~ 1"}) {
    EXPECT_TRUE(log.Has(text)) << text;
  }
  EXPECT_EQ(body->GetComponent<Animator>()->StateName(), "Idle");
}

}  // namespace
}  // namespace Engine
