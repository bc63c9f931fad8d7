/*
 * Plays each kind of controller through simulated keys and mouse, and checks the distance, heading
 * and animation that result. Travel holds the given keys for a time and returns the displacement,
 * so over one second its length is also the speed. Expected directions are measured against the
 * camera's heading where the controls follow the camera. Units whose movement hooks need an
 * outside caller get a Chauffeur, which runs them at every physics step; the others move by
 * themselves.
 */
#include "battle/cameras/first_person_camera.h"
#include "battle/cameras/top_down_camera.h"
#include "battle/combat/hit_points_system.h"
#include "battle/control/fp_controller.h"
#include "battle/control/game_manager.h"
#include "battle/control/ship_controller.h"
#include "battle/control/simple_controller.h"
#include "battle/control/top_down_controller.h"
#include "battle/units_arena.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics3d/character_mover.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace Qavo {
namespace {

using Controllers = UnitsArena;

// Calls the movement hooks that no controller calls for itself.
class Chauffeur : public Component {
  // The object must also carry a PController, since the lookup result is used directly. The order
  // is fixed: gravity first, then the turn, then the move, all with the same time step.
  void OnPhysicsStep() override {
    auto* controller = GetComponent<PController>();
    controller->Gravity(Time::Delta());
    controller->Rotate(Time::Delta());
    controller->Move(Time::Delta());
  }
};

// The main camera is looked up at each call, so the result follows a camera that replaces another.
// One must be registered when this is called, and the reference should not be kept past that
// camera's life.
SceneObject& View() { return *Instance<IMainCamera>()->GetCamera()->Owner(); }

TEST_F(Controllers, ASoldierWalksRunsAndSprintsWhereTheCameraLooks) {
  SceneObject* soldier = EnterBattle();
  game.Run("look -300 0\nwait 0.3");
  const float yaw = Heading(View().Forward());
  EXPECT_LT(yaw, -20);
  EXPECT_NEAR(Heading(soldier->Forward()), yaw, 3);

  // The turn is the direction of travel relative to the camera's yaw, in degrees, and gait and
  // legs are the expected states of animator layers 0 and 1. Walking back is slower: 3.36 is 0.8
  // of the forward 4.2.
  struct Case {
    std::vector<std::string> keys;
    float speed, turn;
    const char* gait;
    const char* legs;
  };
  const auto* animator = soldier->GetComponent<Animator>();
  for (const Case& move :
       {Case{{"W"}, 4.2f, 0, "Forward", "Ahead"}, Case{{"S"}, 3.36f, 180, "Back", "Ahead"},
        Case{{"D"}, 4.2f, 90, "Forward", "Right"}, Case{{"W", "Left Shift"}, 6, 0, "Sprint", "Ahead"},
        Case{{"Left Ctrl", "A"}, 1, -90, "Forward", "Left"}}) {
    const Vec3 way = Travel(soldier, move.keys, 1);
    EXPECT_NEAR(glm::length(way), move.speed, 0.35) << move.keys[0];
    // Comparing through DeltaAngle avoids a false difference at the wrap. With a yaw of -30, S
    // gives a target of 150, and a measured -209 would still count as one degree away.
    EXPECT_NEAR(DeltaAngle(yaw + move.turn, Heading(way)), 0, 4) << move.keys[0];
    EXPECT_EQ(animator->StateName(0), move.gait);
    EXPECT_EQ(animator->StateName(1), move.legs);
    // The pause lets the soldier come to rest and the gait return to Idle, so that each case
    // starts from standing.
    game.Wait(0.6);
    EXPECT_EQ(animator->StateName(0), "Idle");
  }
  EXPECT_LT(glm::distance(View().Position(), soldier->Position()), 5);
}

TEST_F(Controllers, ASoldiersHandsShowItsShotsAndReloads) {
  const auto* animator = EnterBattle()->GetComponent<Animator>();
  // Layer 2 holds the hands. The button is tapped for 0.05 seconds and the state is read at once,
  // because the shot's animation is short-lived compared with the later waits.
  game.Run("wait 1\nkey MouseLeft 0.05");
  EXPECT_EQ(animator->StateName(2), "Shoot");
  game.Run("wait 0.6\nkey R\nwait 0.3");
  EXPECT_EQ(animator->StateName(2), "Reload");
  game.Wait(1.5);
  EXPECT_EQ(animator->StateName(2), "Hold");
}

TEST_F(Controllers, OnlyThePlayersOwnSoldierFollowsTheCamera) {
  EnterBattle();
  SceneObject* bot = Loader().Create(0, true, true);
  bot->SetPosition({2, 0, 10});
  game.Frames(2);
  game.Run("look -100 0\nkey W 1");
  // The look and the W key belong to the player's soldier, so the bot must keep both the heading
  // and the place it was given.
  EXPECT_NEAR(Heading(bot->Forward()), 0, 0.01);
  EXPECT_NEAR(bot->Position().z, 10, 0.01);
}

TEST_F(Controllers, AJumpEndsAtItsHeightOrAtTheCeiling) {
  SceneObject* soldier = EnterBattle();
  const auto* animator = soldier->GetComponent<Animator>();
  // The box is one unit high and centred half a unit above the given height, so its underside is
  // exactly the ceiling. At 9 the jump reaches its own limit of 1.5; at 2.5 the 1.9 tall soldier
  // stops at 0.6. The first box stays in the scene, too high to matter to the second jump.
  for (const float ceiling : {9.f, 2.5f}) {
    Testing::FromJson(
        fmt::format(R"({{"position": [0, {}, 0], "BoxCollider": {{"size": [4, 1, 4]}}}})", ceiling + 0.5f));
    float top = 0;
    std::vector<int> states;
    game.Run("keydown Space");
    for (int frame = 0; frame < 90; ++frame, game.Frames()) {
      top = std::max(top, soldier->Position().y);
      const int state = animator->GetInteger("AirState");
      // Records changes of state, not frames. Values below zero are skipped until the jump begins,
      // so the list starts with 0, and the final -1 marks the return to the ground. Space stays
      // down throughout, and the exact list also proves that holding it does not start a second
      // jump.
      if (states.empty() ? state >= 0 : state != states.back()) states.push_back(state);
    }
    game.Run("keyup Space");
    EXPECT_NEAR(top, std::min(1.5f, ceiling - 1.9f), 0.15);
    EXPECT_EQ(states, (std::vector{0, 1, 2, -1}));
    EXPECT_NEAR(soldier->Position().y, 0, 0.1);
  }
}

TEST_F(Controllers, TheFallenLieStillAndMoveAgainAfterRespawning) {
  SceneObject* soldier = EnterBattle();
  const auto* animator = soldier->GetComponent<Animator>();
  game.Run("keydown W\nwait 0.5");
  // W is still down when the lethal damage lands, so the fallen soldier has to ignore a key held
  // from before its death as well as the look and the jump that follow.
  soldier->GetComponent<HitPointsSystem>()->Damage(5, ColliderType::Body, 500);
  game.Run("wait 0.1\nlook 300 0\nkey Space");
  EXPECT_LT(glm::length(Travel(soldier, {"W"}, 1)), 0.05f);
  EXPECT_NEAR(Heading(soldier->Forward()), 0, 3);
  EXPECT_EQ(animator->StateName(), "Dead");

  game.Wait(HitPointsSystem::kRespawnSeconds);
  EXPECT_EQ(animator->StateName(), "Idle");
  // Respawning moves the soldier back to the start at z = -12 rather than leaving it where it
  // fell.
  EXPECT_NEAR(soldier->Position().z, -12, 0.1);
  EXPECT_NEAR(Travel(soldier, {"W"}, 1).z, 4.2, 0.35);
}

TEST_F(Controllers, TheShoulderCameraZoomsStopsPitchingAndKeepsOutOfWalls) {
  SceneObject* soldier = EnterBattle();
  const Camera& camera = *View().GetComponent<Camera>();
  const float wide = camera.fieldOfView;
  game.Run("keydown MouseRight\nwait 0.3");
  EXPECT_LT(camera.fieldOfView, wide - 10);
  game.Run("keyup MouseRight\nwait 0.3");
  EXPECT_EQ(camera.fieldOfView, wide);

  // The soldier stands close to a wall behind it. The camera would normally trail further back, so
  // a z above 1.1 shows that it was pulled in front of the wall.
  soldier->SetPosition({22, 0, 2.5f});
  game.Wait(0.2);
  EXPECT_GT(View().Position().z, 1.1f);

  game.Run("look 0 5000\nwait 0.3");
  // An up vector with y above 0.4 means a tilt of less than about 66 degrees, so even an extreme
  // look neither flips the camera nor puts it below the ground.
  EXPECT_GT(View().Up().y, 0.4f);
  EXPECT_GT(View().Position().y, 0);
}

TEST_F(Controllers, ATopDownUnitGoesUpTheScreenWithItsModelAndCamera) {
  EnterYard();
  SceneObject* rig = Place("Prefabs/Cameras/TopDown");
  SceneObject* unit = Place("Units/Walker", {-10, 0, 20}, R"("with": {"isMine": true, "team": 0})");
  game.Frames(2);
  auto* controller = unit->GetComponent<TopDownPController>();
  const Vec3 way = Travel(unit, {"W"}, 1);
  // 135 is the yaw of the top-down camera, so W moves the unit up the screen instead of along the
  // world's z axis.
  EXPECT_NEAR(Heading(way), 135, 2);
  EXPECT_NEAR(glm::length(way), 8, 0.5);
  // The model is an object of its own that trails the unit, which is why its distance is measured
  // after a rest. The handle turns false once the model is destroyed, so it can be tested after
  // the unit has gone.
  const Handle<SceneObject> model = controller->GetModel();
  EXPECT_TRUE(model->GetComponent<ClipPlayer>()->IsPlaying("run"));
  EXPECT_NEAR(Heading(model->Forward()), 135, 5);
  game.Wait(1.5);
  EXPECT_LT(glm::distance(model->Position(), unit->Position()), 0.1f);
  EXPECT_LT(glm::distance(rig->Position(), unit->Position()), 2.6f);

  // Without permission to stop, a tap on A is enough to keep the unit going: with no keys held it
  // covers 4 in half a second, the full speed of 8.
  controller->canStop = false;
  game.Run("key A 0.1\nwait 0.5");
  EXPECT_NEAR(glm::length(Travel(unit, {}, 0.5)), 4, 0.4);
  // After Use even a held W moves the unit by less than 0.3, so this message overrides both the
  // keys and the ban on stopping.
  controller->Reaction(Message::Use, {1});
  EXPECT_LT(glm::length(Travel(unit, {"W"}, 0.5)), 0.3f);

  Destroy(unit);
  game.Run("key W 0.1");
  EXPECT_FALSE(model);
  EXPECT_FALSE(Scene::Find("interpolator"));
}

TEST_F(Controllers, ThePlainControllerPushesItsBodyAndAnnouncesItsTarget) {
  EnterYard();
  Place("Prefabs/Cameras/TopDown", Vec3(0), R"("TopDownCamera": {"defaultMode": "Perspective"})");
  // The null takes the top-down controller out of the template and a plain PController takes its
  // place. That one does not call its movement hooks itself, hence the Chauffeur below.
  SceneObject* unit = Place(
      "Units/Walker", Vec3(0),
      R"("TopDownPController": null, "PController": {"isMine": true, "rigidbody": ".", "findNear": true})");
  unit->AddComponent<Chauffeur>();
  EXPECT_NEAR(Travel(unit, {"D"}, 1).x, 4, 0.4);

  Testing::Listener listener;
  auto* controller = unit->GetComponent<PController>();
  controller->SetControlled(false);
  controller->AddSubscriber(&listener);
  SceneObject* other = Place("Units/Walker", {0, 0, 30});
  Instance<IGameManager>()->AddController(other->GetComponent<PController>());
  game.Frames(5);
  // Five frames pass but one message is heard: the target is announced when it changes, not while
  // it stays the same. Losing it counts as a change too and is sent with an empty object.
  EXPECT_EQ(listener.heard, std::vector{Message::Targetting});
  EXPECT_EQ(listener.last.Get<SceneObject>(), other);
  Destroy(other);
  game.Frames(5);
  EXPECT_EQ(listener.heard.size(), 2u);
  EXPECT_FALSE(listener.last.Get<SceneObject>());
}

TEST_F(Controllers, ACarSteersOnlyUnderWayAndATankOnTheSpot) {
  EnterYard();
  SceneObject* rig = Place("Prefabs/Cameras/TopDown");
  Instance<InputController>()->sendAimer = false;
  const auto drive = [](const char* with) {
    SceneObject* car = Place("Units/Car", {0, 0.1f, -20}, with);
    car->AddComponent<Chauffeur>();
    return car;
  };
  SceneObject* car = drive("");
  // Steering alone must not turn a car that stands still. The later W and D together turn it by
  // more than 35 degrees, with the front wheel visibly turned as well.
  game.Run("key D 0.5\nwait 0.5");
  EXPECT_NEAR(Heading(car->Forward()), 0, 0.1);
  EXPECT_GT(Travel(car, {"W"}, 1).z, 4);
  Travel(car, {"W", "D"}, 1);
  EXPECT_GT(Heading(car->Forward()), 35);
  EXPECT_GT(car->Find("Wheel")->LocalEuler().y, 20);
  EXPECT_LT(glm::distance(rig->Position(), car->Position()), 5);
  Destroy(car);
  game.Wait(0.5);

  // With absolute steering D means a direction, not a turn. The tank turns on the spot at about 60
  // degrees per second, so after one second 30 degrees remain. The next 1.5 seconds spend about
  // 0.5 on those and the rest on driving along x.
  SceneObject* tank = drive(R"("with": {"steering": "Absolute", "tank": true})");
  EXPECT_LT(glm::length(Travel(tank, {"D"}, 1)), 0.05f);
  EXPECT_NEAR(Heading(tank->Forward()), 60, 4);
  EXPECT_GT(Travel(tank, {"D"}, 1.5).x, 3);
}

TEST_F(Controllers, ACarTiltsToTheSlopeUnderIt) {
  EnterYard();
  const SceneObject* slope = Testing::FromJson(
      R"({"position": [0, 20, 0], "rotation": [-15, 0, 10], "BoxCollider": {"size": [20, 1, 20]}})");
  SceneObject* car = Place("Units/Car", {0, 23, 0}, R"("layer": "Unit")");
  car->AddComponent<Chauffeur>();
  game.Wait(2);
  // The slope leans about two axes, so comparing the up vectors checks pitch and roll together.
  EXPECT_LT(AngleBetween(car->Up(), slope->Up()), 1);
}

TEST_F(Controllers, AShipGathersWayBeforeItTurns) {
  // The unit goes first because it is reached through the loader, which is destroyed next. The
  // ShipsLoader then takes over the requests for units.
  DestroyNow(Loader().currentUnit);
  DestroyNow(Loader().Owner());
  auto* ships =
      Testing::FromJson(R"({"ShipsLoader": {"assetBundleType": "Units", "bodyMaterial": "Physics/Body",
                                                      "cameraTemplate": "Prefabs/Cameras/TopDown"}})")
          ->GetComponent<ShipsLoader>();
  game.Frames();
  Hub(Message::RequestPage, {Page::Base});
  // Stepping back from the first ship wraps to index 2, and the hub's NextUnit from there wraps to
  // 0, so both ends of the list are covered.
  ships->Next(-1);
  EXPECT_EQ(ships->currentIndex, 2);
  Hub(Message::NextUnit);
  EXPECT_EQ(ships->currentIndex, 0);

  Hub(Message::ToBattle);
  game.Wait(1);
  const SceneObject* ship = ships->currentUnit;
  ASSERT_TRUE(ship->GetComponent<ShipController>()->IsMine());
  // Just after the key goes down the ship must still point along its starting direction, as the
  // turn builds up with its way. After another 1.5 seconds it is within 35 degrees of the wanted
  // heading and near its speed of 10.
  game.Run("keydown A\nwait 0.04");
  EXPECT_NEAR(AngleBetween(ship->Forward(), -kForward), 0, 0.1);
  game.Run("wait 1.5\nkeyup A");
  EXPECT_LT(AngleBetween(ship->Forward(), -kRight), 35);
  EXPECT_NEAR(glm::length(ship->GetComponent<Rigidbody>()->velocity), 10, 1);
  EXPECT_LT(glm::distance(Instance<IMainCamera>()->Transform()->Position(), ship->Position()), 4);

  const size_t listening = Instance(StaticType::Input)->Subscribers().size();
  // The controller must take itself off the input's subscriber list when destroyed, or later input
  // would be sent to a dead object. The count drops by exactly one, so the other listeners stay.
  DestroyNow(ship->GetComponent<ShipController>());
  EXPECT_EQ(Instance(StaticType::Input)->Subscribers().size(), listening - 1);
}

TEST_F(Controllers, InFirstPersonOneLooksWalksJumpsAndZooms) {
  EnterYard();
  SceneObject* unit = Place("Prefabs/Units/FirstPerson");
  game.Wait(0.2);
  for (int i = 0; i < 20; ++i) game.Run("look -12 0");
  game.Wait(0.2);
  const float yaw = Heading(View().Forward());
  EXPECT_LT(yaw, -20);
  const Vec3 way = Travel(unit, {"W"}, 1);
  EXPECT_NEAR(Heading(way), yaw, 1);
  EXPECT_NEAR(glm::length(way), 5, 0.4);

  const auto* controller = unit->GetComponent<FPController>();
  game.Run("key Space\nwait 0.4");
  EXPECT_GT(unit->Position().y, 0.6f);
  EXPECT_TRUE(Until([&] { return controller->jumpState == JumpState::Land; }, 2));
  game.Run("key C");
  EXPECT_EQ(controller->character->height, 1);

  auto* eyes = unit->GetComponentInChildren<FirstPersonCamera>();
  const float free = eyes->Sencitivity().x;
  game.Run("key MouseRight\nwait 0.3");
  EXPECT_EQ(eyes->camera->fieldOfView, 20);
  // An empty culling mask makes the hands camera draw nothing while zoomed. Sensitivity falls
  // below half, so the same mouse movement turns the narrowed view less.
  EXPECT_EQ(eyes->handsCamera->cullingMask, LayerMask{});
  EXPECT_LT(eyes->Sencitivity().x, free / 2);

  // Zoomed and left alone, the view drifts onto a target near its middle, until that one's unit dies.
  SceneObject* mark = SceneObject::Create("Mark");
  // The mark lies 3 degrees off the middle at a distance of 20. No look input follows, so the drop
  // to less than 0.3 degrees comes from the aim assist alone.
  mark->SetPosition(View().Position() + AngleAxis(3, kUp) * View().Forward() * 20.f);
  auto* target = mark->AddComponent<AimingTarget>();
  game.Wait(1.5);
  EXPECT_LT(AngleBetween(View().Forward(), mark->Position() - View().Position()), 0.3f);
  target->Send();
  EXPECT_FALSE(eyes->autoAimer.Active());
}

TEST_F(Controllers, InFirstPersonAKickSettlesUnlessAnotherFollowsIt) {
  EnterYard();
  auto* eyes = Place("Prefabs/Units/FirstPerson")->GetComponentInChildren<FirstPersonCamera>();
  game.Wait(0.2);
  // Positive means the view is raised. Looking up is a negative pitch that may read as 354;
  // DeltaAngle makes that -6 and the sign change gives 6.
  const auto lift = [] { return -DeltaAngle(0, View().WorldEuler().x); };
  const auto kick = [&] {
    Registry::Reaction(StaticType::MainCamera, Message::Recoil, {6.f});
    game.Wait(0.25);
  };
  const SceneObject* hands = eyes->handsCamera->Owner()->Child(1);
  kick();
  EXPECT_NEAR(lift(), 6, 0.7);
  EXPECT_NEAR(hands->LocalPosition().z, -0.1, 0.02);
  game.Wait(1);
  EXPECT_NEAR(lift(), 0, 0.01);

  // The second kick arrives after 0.25 seconds, before the first has settled. The view rises by 6
  // twice and comes back by 6 once, so half of the climb remains for the player to correct.
  kick();
  kick();
  game.Wait(1);
  EXPECT_NEAR(lift(), 6, 0.7);
}

TEST_F(Controllers, InFirstPersonTheViewSinksWithItsUnitAndRisesAgain) {
  EnterYard();
  SceneObject* unit = Place("Prefabs/Units/FirstPerson", Vec3(0), R"("HitPointsSystem": {})");
  unit->GetComponent<HitPointsSystem>()->Init();
  const auto* eyes = unit->GetComponentInChildren<FirstPersonCamera>();
  const auto height = [&] { return View().Position().y - unit->Position().y; };
  game.Wait(0.2);
  Registry::Reaction(StaticType::MainCamera, Message::Crouch, {true});
  game.Wait(2);
  EXPECT_NEAR(height(), 1, 0.05);

  unit->GetComponent<HitPointsSystem>()->Damage(5, ColliderType::Body, 500);
  // Flat drops the vertical part, so that just movement along the ground is compared.
  EXPECT_LT(glm::length(Flat(Travel(unit, {"W"}, 2))), 0.05f);
  EXPECT_NEAR(height(), 0.3, 0.05);
  EXPECT_FALSE(eyes->handsCamera->Owner()->Active());

  game.Wait(HitPointsSystem::kRespawnSeconds);
  // The eyes come back to the standing height of 1.6, not to the 1 they had before death, so
  // respawning also ends the crouch.
  EXPECT_NEAR(height(), 1.6, 0.1);
  EXPECT_TRUE(eyes->handsCamera->Owner()->Active());
  EXPECT_NEAR(glm::length(Travel(unit, {"W"}, 1)), 5, 0.4);
}

}  // namespace
}  // namespace Qavo
