/*
 * Tests the life of scene objects: component hooks, destruction, parenting, scene loading,
 * routines, delayed calls and pooling. Tests arrange objects, let frames pass with Frames or
 * RunFor, and then look at what changed at once and what waited for the frame. The order of hooks
 * is recorded in one global text, which Diarist components append to and TakeDiary reads and
 * empties; the fixture clears it before a test begins.
 */
#include <gtest/gtest.h>

#include "engine/scene/object_pool.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Testing;

std::string diary;

std::string TakeDiary() { return std::exchange(diary, ""); }

struct Diarist : Component {
  // Writes the first letter of the object's name and the event, as in "a:on ", so names in a test
  // should begin with different letters.
  void Note(const char* what) { diary += Owner()->name.substr(0, 1) + what + ' '; }
  void OnCreated() override { Note(":created"); }
  void OnEnabled() override { Note(":on"); }
  void Start() override { Note(":start"); }
  void OnFrame() override { Note(":frame"); }
  void OnDisabled() override { Note(":off"); }
  void OnDestroyed() override {
    Note(":destroyed");
    if (lastWill) lastWill();
  }

  std::function<void()> lastWill;
};

struct Runner : Component {};

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    // FromJson finds a component by its name in the content, which needs the type registered;
    // Runner is added from code by its type.
    Types::Register<Diarist>();
    diary.clear();
  }

  Runner* runner = SceneObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(SceneTest, HooksRunInOrderAndContentSteersTheStart) {
  SceneObject* root = FromJson(R"({"name": "a", "Diarist": {}, "children": [
      {"name": "b", "Diarist": {"startOrder": -1}}, {"name": "c", "active": false, "Diarist": {}}]})");
  // The inactive c is created with the others but not switched on, and it starts only once it is
  // shown below.
  EXPECT_EQ(TakeDiary(), "a:created b:created c:created a:on b:on ");
  Frames();
  // The start order of -1 puts b ahead of its parent, in the frame calls as well as in the starts.
  EXPECT_EQ(TakeDiary(), "b:start a:start b:frame a:frame ");

  root->Find("b")->SetActive(false);
  root->Find("c")->SetActive(true);
  Frames();
  EXPECT_EQ(TakeDiary(), "b:off c:on c:start a:frame c:frame ");
}

TEST_F(SceneTest, DestructionWaitsForTheFrameAndSparesRescuedChildren) {
  const Handle<SceneObject> parent = SceneObject::Create("parent");
  const Handle<SceneObject> rescued = SceneObject::Create("rescued", parent);
  const Handle<SceneObject> lost = SceneObject::Create("lost", parent);
  // This runs in the middle of the parent's destruction, the last moment at which a child can be
  // moved out from under it.
  parent->AddComponent<Diarist>()->lastWill = [&] { rescued->SetParent(nullptr); };
  Destroy(parent);
  EXPECT_TRUE(parent);
  Frames();
  EXPECT_FALSE(parent);
  EXPECT_FALSE(lost);
  ASSERT_TRUE(rescued);

  Destroy(rescued, 1);
  RunFor(0.9f);
  EXPECT_TRUE(rescued);
  RunFor(0.2f);
  EXPECT_FALSE(rescued);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  SceneObject* parent =
      FromJson(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "children": []})");
  SceneObject* child = SceneObject::Create("child", parent);
  child->SetLocalPosition({0, 0, 1});
  // A quarter turn about y takes the child's forward step to x and the scale doubles it: (1, 2, 3)
  // plus (2, 0, 0).
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 3)), 1e-5f);
  child->SetParent(nullptr);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
  EXPECT_NEAR(child->LocalEuler().y, 90, 1e-3f);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
  EXPECT_LT(glm::distance(EulerAngles(Euler(-30, -45, 20)), Vec3(330, 315, 20)), 1e-3f);
  EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
}

TEST_F(SceneTest, ScenesLoadDeferredAndKeepWhatAsksToStay) {
  MountFiles({{"Scenes/Next.json", R"({"children": [{"name": "new"}]})"}});
  // The kept object hangs under one that goes with the old scene, so it has to outlive its own
  // parent.
  const Handle<SceneObject> kept = SceneObject::Create("kept", runner->Owner());
  kept->KeepAcrossScenes();
  const auto load = Scene::Load("next");
  EXPECT_FALSE(load->done);
  Frames();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(Scene::Name(), "Next");
  EXPECT_TRUE(Scene::Find("/new"));
  EXPECT_FALSE(Scene::Find("runner"));
  EXPECT_TRUE(kept);
}

Routine Count(int* counter, float period) {
  // The count goes up before the first wait, so starting the routine already counts once. With a
  // period of 0.5, one second adds two more.
  for (;;) {
    ++*counter;
    co_await Seconds(period);
  }
}

Routine Parent(Component* owner, int* inner, int* child) {
  if (child) co_await owner->StartRoutine(Count(child, 0));
  co_await Count(inner, 0);
}

Routine HideAndGoOn(Component* owner, int* reached) {
  co_await NextFrame();
  // Hiding the owner ends its routines, but this one still runs on to its next wait: reached
  // becomes 1 and not 2.
  owner->Owner()->SetActive(false);
  *reached = 1;
  co_await NextFrame();
  *reached = 2;
}

TEST_F(SceneTest, RoutinesFollowGameTimeAndEndWithTheirOwner) {
  int ticks = 0;
  const RoutineHandle counting = runner->StartRoutine(Count(&ticks, 0.5f));
  EXPECT_EQ(ticks, 1);
  RunFor(1);
  EXPECT_EQ(ticks, 3);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(ticks, 3);

  int reached = 0;
  runner->StartRoutine(HideAndGoOn(runner, &reached));
  Frames(3);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(counting);
  // A routine cannot start on a hidden owner: the handle is empty and not even the first count
  // happens.
  EXPECT_FALSE(runner->StartRoutine(Count(&ticks, 1)));
  EXPECT_EQ(ticks, 3);
}

TEST_F(SceneTest, AStartedChildOutlivesItsParentButAnAwaitedOneDoesNot) {
  int inner = 0, child = 0;
  runner->StartRoutine(Parent(runner, &inner, nullptr)).Stop();
  runner->StartRoutine(Parent(runner, &inner, &child)).Stop();
  Frames(2);
  // The first Parent counts once within its awaited Count and is stopped there. The second is
  // stopped while it waits for the child, which counts once at its start and once in each of the
  // two frames.
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(child, 3);
}

TEST_F(SceneTest, AnEmptyHandleIsAFaultAndTheFrameGoesOn) {
  const LogCapture log;
  bool later = false;
  runner->After(0, [] { Handle<SceneObject>()->SetActive(true); });
  runner->After(0, [&] { later = true; });
  Frames();
  EXPECT_TRUE(log.Has("Fault: uncaught error in Runner of runner"));
  EXPECT_TRUE(later);
}

TEST_F(SceneTest, ThePoolReusesItsOwnAndDestroysStrangers) {
  auto* pool = runner->Owner()->AddComponent<ObjectPool>();
  const Handle<SceneObject> source = SceneObject::Create("source");
  SceneObject* first = pool->Spawn(source, {1, 0, 0});
  first->SetLocalScale(3);
  pool->Return(first);
  EXPECT_FALSE(first->Active());
  // The same object comes back with its scale reset, so what one user changed does not reach the
  // next.
  EXPECT_EQ(pool->Spawn(source, {}), first);
  EXPECT_EQ(first->LocalScale(), Vec3(1));
  // The source was not made by the pool, so returning it destroys it.
  pool->Return(source);
  Frames();
  EXPECT_FALSE(source);
}

}  // namespace
