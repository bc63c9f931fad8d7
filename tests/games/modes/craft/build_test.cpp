#include "drive/driver.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "games/modes/craft/field_controller.h"
#include "games/modes/craft/fixed_camera.h"
#include "games/modes/craft/register.h"

namespace Qavo::Craft {
namespace {

// Journeys that look at what scripts cannot name: the rig's pose and the cubes' colours.
class CraftTest : public ::testing::Test {
 protected:
  CraftTest() { game.Run("until visible Kinds/Kind\nwait 0.2"); }

  static FieldController& Field() { return *Scene::FindComponent<FieldController>(); }
  static FixedCamera& Rig() { return *Scene::FindComponent<FixedCamera>(); }
  static float Opacity(Vec3 corner) {
    return Field().CubeAt(corner)->GetComponentInChildren<MeshRenderer>()->color.a;
  }
  static float Zoom() { return Rig().camera->Owner()->LocalPosition().z; }

  void TapAt(Vec3 point) {
    game.Tap(Vec2(Rig().camera->WorldToScreenPoint(point)));
    game.Wait(0.1);
  }

  Drive::Driver game{{"craft", &Register}};
};

TEST_F(CraftTest, PointsSnapToTheGrid) {
  EXPECT_EQ(Field().GetPosition({0.3f, 0.2f, 0.7f}), Vec3(0, 0, 0));
  EXPECT_EQ(Field().GetPosition({-0.3f, 1.2f, -1.7f}), Vec3(-1, 1, -2));
  EXPECT_EQ(Field().GetPosition({-1, 0, 1}), Vec3(-2, 0, 1));
}

TEST_F(CraftTest, EveryKindIsPlacedTakenAndReused) {
  const std::vector<DataCube*> kinds = Instance<ProfileCraft>()->cubes->Records();
  ASSERT_GE(kinds.size(), 6u);
  for (size_t i = 0; i < kinds.size(); ++i) {
    game.Run(fmt::format("tap Kinds/Kind[{}]", i));
    EXPECT_EQ(std::ranges::count_if(kinds, &DataCube::used), 1);
    TapAt({-1.5f, 0, 2.5f});
    const SceneObject* cube = Field().CubeAt({-2, 0, 2});
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->name, kinds[i]->Reference()->prefab);
    TapAt({-1.5f, 1, 2.5f});
    EXPECT_TRUE(Field().field.empty());
    TapAt({3.5f, 0, -2.5f});
    EXPECT_EQ(Field().CubeAt({3, 0, -3}), cube);
    Field().CreateBlock({3.2f, 0, -2.9f});
    EXPECT_TRUE(Field().field.empty()) << "a hit on a taken place empties it";
  }
  const std::string last = kinds.back()->referenceId;
  game.Run("restart\nuntil visible Kinds/Kind");
  EXPECT_EQ(Instance<ProfileCraft>()->cubes->Current()->id, last);
}

TEST_F(CraftTest, OnlyTheCurrentStageIsBuiltOnAndTheOthersFade) {
  game.Run("key Left\nwait 0.6");
  EXPECT_EQ(Field().stage, 0) << "there is no cellar";
  TapAt({0.5f, 0, 0.5f});
  game.Run("key Right\nkey Right\nuntil message Movement\nwait 0.6");
  EXPECT_EQ(Field().stage, 1) << "a step during a step is dropped";
  EXPECT_EQ(Rig().Owner()->Position().y, 1);
  TapAt({0.5f, 1, 0.5f});
  EXPECT_EQ(Opacity({0, 0, 0}), 0.5f);
  EXPECT_EQ(Opacity({0, 1, 0}), 1);

  game.Run("key Tab\nwait 0.1");
  TapAt({0.5f, 0.2f, 0});
  TapAt({4.5f, 1, 0.5f});
  EXPECT_EQ(Field().field.size(), 2u) << "the lower cube is out of reach, and the plane is off";
  game.Run("key E\nwait 0.1");
  EXPECT_EQ(Opacity({0, 0, 0}), 1);
  game.Run("tap Tools/Fade\ntap Tools/Down\nwait 0.8");
  EXPECT_EQ(Field().stage, 0);
  EXPECT_EQ(Opacity({0, 0, 0}), 1);
  EXPECT_EQ(Opacity({0, 1, 0}), 0.5f);
}

// The panel says which floor is built and what is on, lets the hints go after a few blocks, and Escape on the
// build page opens the settings.
TEST_F(CraftTest, ThePanelFollowsTheField) {
  const auto lit = [](const char* button) {
    return Scene::Find(fmt::format("Tools/{}", button))->GetComponent<Image>()->color.r == 1;
  };
  game.Run("expect text Tools/FloorLabel \"Floor 1\"");
  EXPECT_FALSE(Scene::Find("Tools/Down")->GetComponent<Button>()->interactable);
  EXPECT_TRUE(lit("Grid") && lit("Fade"));
  game.Run(
      "key Tab\nkey E\nkey Right\nuntil message Movement\nwait 0.6\nexpect text Tools/FloorLabel \"Floor "
      "2\"");
  EXPECT_TRUE(Scene::Find("Tools/Down")->GetComponent<Button>()->interactable);
  EXPECT_FALSE(lit("Grid") || lit("Fade"));
  game.Run("key Tab\nkey Left\nwait 0.8\nexpect visible Hints");
  for (int block = 0; block < 6; ++block) TapAt({block + 0.5f, 0, 0.5f});
  game.Run(
      "expect hidden Hints\nkey Escape\nuntil page Settings within 1\nwait 0.5\nkey Escape\nuntil page Base "
      "within 1");
}

// Under the mouse a marker shows the grid place a tap would build on, or the top of the block it would take.
TEST_F(CraftTest, TheMarkerShowsWhatATapWouldHit) {
  const auto hover = [&](Vec3 point) {
    const Vec2 at = Vec2(Rig().camera->WorldToScreenPoint(point)) / Vec2(Screen::Width(), Screen::Height());
    game.Run(fmt::format("move {},{}\nwait 0.1", at.x, 1 - at.y));
    return Rig().marker->ActiveSelf() ? Rig().marker->Position() : Vec3(-99);
  };
  EXPECT_LT(glm::distance(hover({1.5f, 0, 2.5f}), Vec3(1, 0, 2)), 0.01f);
  TapAt({1.5f, 0, 2.5f});
  EXPECT_LT(glm::distance(hover({1.5f, 0.5f, 2.5f}), Vec3(1, 1, 2)), 0.01f);
  EXPECT_LT(glm::distance(hover({2.5f, 0, 2.5f}), Vec3(2, 0, 2)), 0.01f);
}

TEST_F(CraftTest, TheMouseTurnsTiltsZoomsAndPansWithoutBuilding) {
  const float yaw = Rig().Owner()->LocalEuler().y, zoom = Zoom();
  game.Run("drag 0.45,0.5 0.55,0.5");
  EXPECT_GT(Rig().Owner()->LocalEuler().y, yaw + 10);
  game.Run("drag 0.5,0.1 0.5,0.7");
  EXPECT_NEAR(Rig().swipeTransform->LocalEuler().x, 70, 0.01);
  game.Run("wheel 2");
  EXPECT_LT(Zoom(), zoom);
  game.Run("wheel -100");
  EXPECT_EQ(Zoom(), Rig().zoomConstraints.max);

  game.Run("keydown MouseRight\nkeydown MouseLeft\nlook 60 0\nkeyup MouseLeft\nkeyup MouseRight\nwait 0.1");
  const Vec3 moved = Rig().Owner()->Position();
  EXPECT_LT(glm::dot(moved, Rig().camera->Owner()->Right()), -0.5f);
  EXPECT_EQ(moved.y, 0);
  EXPECT_TRUE(Field().field.empty());

  // A drag let go over a panel does not cost the next tap.
  game.Run("drag 0.5,0.5 0.95,0.5\nmove 0.5,0.5\ntap 0.5,0.5");
  EXPECT_EQ(Field().field.size(), 1u);
}

TEST_F(CraftTest, TapsAtTheEdgesAndOnDialogsBuildNothing) {
  game.Run("wheel 100\ntap 0.85,0.5\ntap 0.5,0.88\ntap Tools/Settings\nuntil page Settings\nwait 0.5");
  game.Run("tap 0.5,0.5\ntap WindowSettings/Close\nuntil page Base\nwait 0.1");
  EXPECT_TRUE(Field().field.empty());
}

TEST_F(CraftTest, FingersPinchPanFlickAndTap) {
  const Vec2 middle(Screen::Width() / 2, Screen::Height() / 2);
  const auto finger = [&](float x, Vec2 delta = {}, TouchPhase phase = TouchPhase::Moved) {
    return Touch{0, phase, middle + Vec2(x, 0), delta};
  };
  const auto frame = [&](std::vector<Touch> touches) { Rig().ReadTouches(touches); };
  const float zoom = Zoom();
  frame({finger(-20), finger(20)});
  frame({finger(-60, {-40, 0}), finger(20)});
  EXPECT_LT(Zoom(), zoom);
  EXPECT_EQ(Rig().Owner()->Position(), Vec3(0));
  frame({finger(-50, {10, 0}), finger(30, {10, 0})});
  EXPECT_NE(Rig().Owner()->Position(), Vec3(0));
  frame({finger(0, {}, TouchPhase::Ended)});
  EXPECT_TRUE(Field().field.empty());

  frame({});
  frame({});
  frame({finger(0, {0.05f, 0}, TouchPhase::Ended)});
  EXPECT_EQ(Field().field.size(), 1u);

  Rig().swipeRotate = false;
  for (const auto [share, stage] : {std::pair{0.1f, 0}, {0.2f, 1}}) {
    frame({finger(0, {0, Screen::Height() * share})});
    game.Wait(0.6);
    EXPECT_EQ(Field().stage, stage);
  }
}

}  // namespace
}  // namespace Qavo::Craft
