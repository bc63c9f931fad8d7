/*
 * Drives the game's cameras through hub messages, simulated input and placed prefabs, then reads
 * back headings, fields of view and the registered main camera. The tests share the arena fixture:
 * EnterYard or EnterBattle sets the stage, Place or FromJson adds the object under test, and
 * waiting game time lets gliding values settle before they are compared. The last test uses the
 * plain units fixture and calls the aim assist directly, with no input or camera involved.
 */
#include "battle/cameras/aiming_target.h"
#include "battle/cameras/camera_in_base.h"
#include "battle/cameras/camera_switcher.h"
#include "battle/cameras/top_down_camera.h"
#include "battle/units_arena.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {
namespace {

using Cameras = UnitsArena;

TEST_F(Cameras, TheHangarsCameraCirclesExceptInTheShop) {
  auto* camera = Scene::FindComponent<CameraInBase>();
  // Returns the signed change of heading during one second after the page request. The heading is
  // read after the message is sent, so a jump made by the page change itself is not counted as
  // turning.
  const auto turnOn = [&](Page page) {
    Hub(Message::RequestPage, {page});
    const float before = Heading(camera->Owner()->Forward());
    game.Wait(1);
    return Heading(camera->Owner()->Forward()) - before;
  };
  // The second value is in degrees per second: the view stands still for Shop and Equipment and
  // turns by 3 for Base.
  for (const auto& [page, turn] : {std::pair{Page::Shop, 0}, {Page::Equipment, 0}, {Page::Base, 3}})
    EXPECT_NEAR(turnOn(page), turn, 0.1) << NameOf(page);
  // Up brings the scene closer, as it does in every game.
  for (const auto& [notches, view] : {std::pair{100000, 25}, {-100000, 50}}) {
    // The wheel moves far beyond the useful range, so the result shows the limits of the zoom: 25
    // at the near end and 50 at the far end.
    game.Run(fmt::format("wheel {}\nwait 0.1", notches));
    EXPECT_EQ(camera->GetCamera()->fieldOfView, view) << notches;
  }
  turnOn(Page::Settings);
  EXPECT_FALSE(camera->Owner()->Active());
}

TEST_F(Cameras, ADestroyedCameraGivesUpOnlyItsOwnEntry) {
  EnterYard();
  for (const char* path :
       {"Prefabs/Cameras/TopDown", "Prefabs/Cameras/ThirdPerson", "Prefabs/Units/FirstPerson"}) {
    SceneObject* older = Place(path);
    SceneObject* newer = Place(path);
    // The newer camera holds the main camera entry by now. Destroying the older one must leave
    // that entry alone, and destroying the newer one afterwards must clear it instead of leaving a
    // dangling instance.
    DestroyNow(older);
    EXPECT_EQ(Instance<IMainCamera>(), newer->GetComponentInChildren<IMainCamera>()) << path;
    DestroyNow(newer);
    EXPECT_FALSE(Exists(StaticType::MainCamera)) << path;
  }
}

TEST_F(Cameras, FromAboveZoomGlidesAndReportsCrossingHalf) {
  EnterYard();
  auto* camera = Place("Prefabs/Cameras/TopDown")->GetComponent<TopDownCamera>();
  game.Frames();
  Testing::Listener listener;
  std::vector<bool> reports;
  listener.onReaction = [&] { reports.push_back(listener.last.Get<bool>()); };
  camera->AddSubscriber(&listener);
  // A report is due when the zoom passes one half, not at every change: 0.4 says nothing, 0.6
  // reports true, 0.7 stays on the same side, and 0.3 reports false.
  for (const float percent : {0.4f, 0.6f, 0.7f, 0.3f}) Hub(Message::Zoom, {percent});
  EXPECT_EQ(reports, (std::vector{true, false}));

  Hub(Message::RequestPage, {Page::Shop});
  game.Wait(5);
  EXPECT_FLOAT_EQ(camera->mainCamera->orthographicSize, 3.2f);
  // Three switches give perspective, orthographic and orthographic again. The flag cannot tell the
  // last two apart, which is why the mode is checked after the loop.
  for (const bool orthographic : {false, true, true}) {
    Hub(Message::SwitchCamera);
    EXPECT_EQ(camera->mainCamera->orthographic, orthographic);
  }
  EXPECT_EQ(camera->mode, CameraMode::Ortographic45);
}

TEST_F(Cameras, FromAboveTheRootKeepsTheFirstYawAndOnlyTheShopsUpperHalfDrags) {
  EnterYard();
  EXPECT_FALSE(CameraBehaviour::Root());
  const SceneObject* rig = Place("Prefabs/Cameras/TopDown");
  Place("Units/Walker", Vec3(0), R"("with": {"isMine": true, "team": 0})");
  game.Frames(2);
  EXPECT_NEAR(CameraBehaviour::Root()->WorldEuler().y, 135, 0.01);

  Hub(Message::RequestPage, {Page::Shop});
  // The drags cover the same horizontal distance and differ in height alone. At 0.8 the yaw stays
  // at 180, while at 0.2 it passes 200. The movement root stays at 135 through both, so dragging
  // the view does not change which way is up for the controls.
  game.Run("drag 0.4,0.8 0.5,0.8");
  EXPECT_NEAR(rig->WorldEuler().y, 180, 0.01);
  game.Run("drag 0.4,0.2 0.5,0.2");
  EXPECT_GT(rig->WorldEuler().y, 200);
  EXPECT_NEAR(CameraBehaviour::Root()->WorldEuler().y, 135, 0.01);
}

TEST_F(Cameras, TheSwitcherCyclesPostsOnlyWhileItIsOn) {
  auto* switcher = Place("Services/CameraSwitcher")->GetComponent<CameraSwitcher>();
  game.Frames();
  EnterBattle();
  const SceneObject* post = Testing::FromJson(R"({"tag": "CameraSlot"})");
  switcher->Reaction(Message::LevelLoaded);
  // True when the post carries the sole camera in the list, so a second camera left switched on
  // also makes it false.
  const auto seenFromPost = [post] { return Camera::All().size() == 1 && Camera::All()[0]->Owner() == post; };
  game.Run("key V");
  EXPECT_FALSE(seenFromPost());
  switcher->Reaction(Message::Destroy);
  // With a single post the cycle has two stops, the post and the usual view, so three presses give
  // true, false, true. The loop ends at the post, which gives the Respawn below something to undo.
  for (const bool expected : {true, false, true}) {
    game.Run("key V");
    EXPECT_EQ(seenFromPost(), expected);
  }
  switcher->Reaction(Message::Respawn);
  EXPECT_EQ(Camera::Main(), Instance<IMainCamera>()->GetCamera());
}

TEST_F(Cameras, TheCursorIsLockedInBattleUnlessItsButtonIsHeld) {
  Place("Services/CursorController");
  game.Run("wait 0.1\nkey \"Left Alt\"");
  EXPECT_EQ(Input::GetCursorLock(), CursorLock::None);
  EnterBattle();
  EXPECT_EQ(Input::GetCursorLock(), CursorLock::Locked);
  game.Run("keydown \"Left Alt\"\nwait 0.1");
  EXPECT_EQ(Input::GetCursorLock(), CursorLock::None);
  game.Run("keyup \"Left Alt\"\nwait 0.1");
  EXPECT_EQ(Input::GetCursorLock(), CursorLock::Locked);
}

TEST_F(Cameras, ThePlainLookCameraTurnsAndWhatBlocksItGoesClear) {
  EnterYard();
  const SceneObject* rig = Testing::FromJson(R"({"position": [22, 1, -5], "Camera": {},
    "FPCamera": {"transform": ".", "mainCamera": "."},
    "Transparenter": {"mask": ["Default"], "transparentMaterial": {"color": "#ffffff40"}}})");
  const auto* wall = Scene::Find("Wall")->GetComponent<MeshRenderer>();
  game.Wait(0.2);
  EXPECT_TRUE(wall->material);
  // The huge movement runs into the pitch limit of 85 degrees. Euler angles may read as 275
  // instead of -85, so DeltaAngle brings them into a signed range before the absolute value is
  // taken.
  game.Run("look 0 -50000\nwait 0.2");
  EXPECT_NEAR(std::abs(DeltaAngle(0, rig->LocalEuler().x)), 85, 0.1);
  Destroy(Scene::Find("Ground"));
  game.Wait(0.2);
  EXPECT_FALSE(wall->material);
}

using AimAssist = UnitsTest;

TEST_F(AimAssist, TakesTheMostCentralTargetThatIsFarEnoughAndInSight) {
  Add<AimingTargetsContainer>();
  const auto target = [](float degrees, float distance) {
    auto* made = Add<AimingTarget>();
    made->Owner()->SetPosition(AngleAxis(degrees, kUp) * kForward * distance);
    return made;
  };
  // Each rival fails for one reason. The target at 0 degrees is too near at 9, the one at 3
  // degrees is less central than the winner at 2, and the one at -1 degree is hidden: its line of
  // sight passes x = -0.52 at depth 30, inside the box.
  target(0, 9);
  target(3, 11);
  target(-1, 40);
  AimingTarget* best = target(2, 20);
  Testing::FromJson(R"({"position": [-0.5, 0, 30], "BoxCollider": {}})");
  Testing::Frames(2);

  SceneObject* yaw = SceneObject::Create("Yaw");
  AutoAimer aimer;
  aimer.mask = LayerMask::All();
  aimer.Init(yaw, SceneObject::Create("Pitch", yaw));
  aimer.Check();
  EXPECT_EQ(aimer.Target(), best);
  // Holding a target is more lenient than a comparison with rivals: the chosen one is kept at 5
  // degrees off the axis and let go at 8, so the limit lies between them.
  for (const auto& [degrees, held] : {std::pair{5.f, true}, {8.f, false}}) {
    best->Owner()->SetPosition(AngleAxis(degrees, kUp) * kForward * 20.f);
    aimer.Aim(0);
    EXPECT_EQ(aimer.Active(), held);
  }
}

}  // namespace
}  // namespace Qavo
