#include "drive/driver.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "games/modes/craft/cell_marker.h"
#include "games/modes/craft/field_controller.h"
#include "games/modes/craft/fixed_camera.h"
#include "games/modes/craft/register.h"
#include "games/modes/craft/ui/build_tools.h"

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
    TapAt({-1.5f, 0, 2.5f});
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

// Seen from above, a block hides the place behind it; a tap there builds there all the same.
TEST_F(CraftTest, ATapHitsThePlaceUnderThePointer) {
  const Vec3 middle(0.5f, 0, 0.5f);
  TapAt(middle);
  const std::vector<Vec3> around{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3 place : around) {
    TapAt(place + middle);
    EXPECT_TRUE(Field().CubeAt(place)) << "no block at " << place.x << "," << place.z;
  }
  ASSERT_EQ(Field().field.size(), 5u) << "the first block stays";

  // The mouse outlines the place that a click would change, in the colour of what it would do.
  const auto* marker = Scene::FindComponent<CellMarker>();
  game.Move(Vec2(Rig().camera->WorldToScreenPoint({2.5f, 0, 0.5f})));
  game.Frames(2);
  EXPECT_TRUE(marker->model->Owner()->Active());
  EXPECT_EQ(marker->Owner()->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(marker->model->color, marker->buildColor);
  game.Move(Vec2(Rig().camera->WorldToScreenPoint(middle)));
  game.Frames(2);
  EXPECT_EQ(marker->Owner()->Position(), Vec3(0));
  EXPECT_EQ(marker->model->color, marker->takeColor);
  TapAt(middle);
  for (const Vec3 place : around) TapAt(place + middle);
  EXPECT_TRUE(Field().field.empty()) << "each block is taken away where it stands";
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
  EXPECT_FALSE(Field().plane->ActiveSelf());
  TapAt({4.5f, 1, 0.5f});
  EXPECT_TRUE(Field().CubeAt({4, 1, 0})) << "without the grid's lines the plot is built on all the same";
  Field().PutIntoPull(Field().CubeAt({0, 0, 0}));
  EXPECT_EQ(Field().field.size(), 3u) << "the lower cube is out of reach";
  game.Run("key Tab\nwait 0.1");
  EXPECT_TRUE(Field().plane->ActiveSelf());
  game.Run("key E\nwait 0.1");
  EXPECT_EQ(Opacity({0, 0, 0}), 1);
  game.Run("tap Tools/Fade\ntap Tools/Down\nwait 0.8");
  EXPECT_EQ(Field().stage, 0);
  EXPECT_EQ(Opacity({0, 0, 0}), 1);
  EXPECT_EQ(Opacity({0, 1, 0}), 0.5f);
}

TEST_F(CraftTest, TheToolsSayWhereTheBuildStands) {
  const auto* tools = Scene::FindComponent<BuildTools>();
  const auto lit = [&](const Handle<Image>& image) { return image->sprite->name == "RoundBlue"; };
  EXPECT_EQ(tools->floor->text, "Floor 1");
  EXPECT_FALSE(tools->down->interactable) << "there is no floor below the ground";
  EXPECT_TRUE(lit(tools->grid) && lit(tools->fade));
  game.Run("tap Tools/Up\nuntil message Movement\nwait 0.1");
  EXPECT_EQ(tools->floor->text, "Floor 2");
  EXPECT_TRUE(tools->down->interactable);
  game.Run("tap Tools/Grid\ntap Tools/Fade\nwait 0.1");
  EXPECT_FALSE(lit(tools->grid) || lit(tools->fade));
}

TEST_F(CraftTest, EscapeOpensTheSettingsAndClosesThem) {
  game.Run("key Escape\nuntil page Settings\nwait 0.5\nkey Escape\nuntil page Base\nwait 0.5");
  EXPECT_TRUE(Field().field.empty());
}

// The hand goes with the first block, the bar of hints once the camera has been worked too.
TEST_F(CraftTest, TheHintsGoOnceBuiltAndLooked) {
  game.Run("expect visible Start/Hand\nexpect visible Hints/Build\ntap 0.5,0.55\nwait 0.2");
  game.Run(
      "expect hidden Start/Hand\nexpect visible Hints/Build\nwheel 2\nwait 0.2\nexpect hidden Hints/Build");
  game.Run("tap 0.5,0.55\nwait 0.2\nexpect visible Start/Hand\nexpect hidden Hints/Build");
}

// Once a few blocks stand on the ground, the way up is pointed out until the player has taken it. The arrow
// keys that point up and down, and Page Up and Page Down, step the floor as right and left do.
TEST_F(CraftTest, TheWayUpIsPointedOutUntilTakenAndTheKeysThatPointSoTakeIt) {
  for (int i = 0; i < 5; ++i) TapAt({i + 0.5f, 0, 0.5f});
  game.Run("wait 0.3\nexpect hidden Tools/Climb");
  TapAt({0.5f, 0, 2.5f});
  game.Run("wait 0.3\nexpect visible Tools/Climb");
  for (const auto& [key, stage] : {std::pair{"Up", 1}, {"PageUp", 2}, {"Down", 1}, {"PageDown", 0}}) {
    game.Run(fmt::format("key {}\nwait 0.8", key));
    EXPECT_EQ(Field().stage, stage) << key;
    game.Run("expect hidden Tools/Climb");
  }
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

// Panned far off, so that only grass is in view, the player is told how to get the plot back, in place of the
// hand that points at it, and gets it back with a key or with a double click on the grass; the build, the
// turn and the zoom stay as they were, and slow clicks do not count.
TEST_F(CraftTest, PannedAwayTheHomeKeyOrADoubleClickBringsThePlotBack) {
  const Vec3 home = Rig().Owner()->Position();
  const auto panAway = [&] {
    game.Run("keydown MouseRight\nkeydown MouseLeft");
    for (int i = 0; i < 20; ++i) game.Run("look 60 40");
    game.Run("keyup MouseLeft\nkeyup MouseRight\nwait 0.2");
    ASSERT_GT(glm::distance(Rig().Owner()->Position(), home), 10);
    ASSERT_FALSE(Rig().Aim(Screen::Size() / 2.f)) << "the plot is still under the middle of the screen";
    game.Run("expect visible Start/Lost\nexpect hidden Start/Hand");
  };
  for (const char* way : {"key Home", "tap 0.5,0.5\nwait 0.15\ntap 0.5,0.5"}) {
    panAway();
    const float yaw = Rig().Owner()->LocalEuler().y, zoom = Zoom();
    game.Run(std::string(way) + "\nwait 0.6");
    EXPECT_LT(glm::distance(Rig().Owner()->Position(), home), 0.01f) << way;
    EXPECT_EQ(Rig().Owner()->LocalEuler().y, yaw) << way;
    EXPECT_EQ(Zoom(), zoom) << way;
    EXPECT_TRUE(Rig().Aim(Screen::Size() / 2.f)) << way;
    EXPECT_TRUE(Field().field.empty()) << way;
    game.Run("expect hidden Start/Lost\nexpect visible Start/Hand");
  }
  panAway();
  const Vec3 away = Rig().Owner()->Position();
  game.Run("tap 0.5,0.5\nwait 0.8\ntap 0.5,0.5\nwait 0.6");
  EXPECT_EQ(Rig().Owner()->Position(), away) << "two slow clicks are no double click";
}

// Turned round and low, the camera looks past the castle, which fades while it stands in the way.
TEST_F(CraftTest, SceneryInTheWayFadesAndComesBack) {
  const MeshRenderer& castle = *Scene::Find("Castle")->GetComponent<MeshRenderer>();
  const MeshRenderer& stray = *Scene::Find("Stray")->GetComponent<MeshRenderer>();
  game.Wait(0.5);
  EXPECT_EQ(castle.color.a, 1);

  Rig().Owner()->SetLocalEuler({0, 165, 0});
  Rig().SetSwipe(20);
  Rig().SetZoom(Rig().zoomConstraints.min);
  game.Wait(1);
  EXPECT_LT(castle.color.a, 0.5f);
  EXPECT_EQ(stray.color.a, 1) << "only what is in the way fades";

  Rig().SetSwipe(38);
  Rig().SetZoom(25);
  game.Wait(1);
  EXPECT_EQ(castle.color.a, 1);
}

TEST_F(CraftTest, TapsAtTheEdgesAndOnDialogsBuildNothing) {
  game.Run("wheel 100\ntap 0.85,0.5\ntap 0.5,0.88\ntap Tools/Settings\nuntil page Settings\nwait 0.5");
  const float zoom = Zoom();
  game.Run("move 0.5,0.5\nwheel -3\ntap 0.5,0.5\ntap WindowSettings/Close\nuntil page Base\nwait 0.1");
  EXPECT_TRUE(Field().field.empty());
  EXPECT_EQ(Zoom(), zoom) << "the wheel over a dialog is the dialog's";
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
