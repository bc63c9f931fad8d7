/*
 * Follows a unit from the hangar into battle and back, and checks what is put on it on the way.
 * The loader supplies the models, the initializers add settings and components, and the saves keep
 * the chosen unit and skin. Tests that need no hangar go to the yard first. Frames are run after a
 * message or a creation wherever the result takes time to appear.
 */
#include "battle/animation/animator_system_base.h"
#include "battle/assembly/unit_initializer.h"
#include "battle/assembly/weapon_initializer.h"
#include "battle/bots/ai.h"
#include "battle/cameras/third_person_camera.h"
#include "battle/combat/hit_points_system.h"
#include "battle/combat/pick_ups.h"
#include "battle/control/simple_controller.h"
#include "battle/control/top_down_controller.h"
#include "battle/models/customization.h"
#include "battle/units_arena.h"
#include "battle/weapons/aiming_systems.h"
#include "battle/weapons/weapon_switcher.h"
#include "core/files/saves.h"
#include "engine/animation/animator.h"
#include "engine/physics3d/rigidbody.h"

namespace Qavo {
namespace {

using Assembly = UnitsArena;

TEST_F(Assembly, TheHangarsModelBecomesThePlayersUnitOnceForEachBattle) {
  Hub(Message::HeroChase, {2});
  game.Frames(2);
  // The second round repeats the checks on a new model, so anything left from the first battle,
  // such as a second camera, would show.
  for (int battle = 0; battle < 2; ++battle) {
    // A handle, not a plain pointer, because it is tested again after the model is destroyed.
    const Handle<SceneObject> model = Loader().currentUnit;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Heavy");
    EXPECT_EQ(model->Parent()->name, "UnitPoint");
    EXPECT_FALSE(model->GetComponent<Collider>());

    // The unit is the hangar's own model and not a copy. It had no collider a moment ago and must
    // now have exactly one capsule.
    ASSERT_EQ(EnterBattle(), model);
    EXPECT_EQ(game.CurrentPage(), Page::Battle);
    EXPECT_EQ(Scene::Name(), "Yard");
    EXPECT_EQ(model->GetComponents<CapsuleCollider>().size(), 1u);
    EXPECT_EQ(Scene::FindComponents<ThirdPersonCamera>().size(), 1u);
    EXPECT_EQ(Instance<IGameManager>()->CurrentTransform(), model);
    // The head is looked at because it lies deep in the model: the layer must reach the children
    // too.
    EXPECT_EQ(Layers::Name(model->FindDeep("Head")->Layer()), "Player");
    EXPECT_TRUE(model->FindDeep("Head")->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_EQ(model->GetComponent<HitPointsSystem>()->HitPoints()->current, 100);
    EXPECT_TRUE(model->GetComponent<WeaponSwitcher>()->CurrentWeapon());
    EXPECT_LT(glm::length(model->Position()), 0.1f);

    Hub(Message::ToHangar);
    Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest, {"hangar"});
    game.Frames(4);
    EXPECT_FALSE(model);
    EXPECT_FALSE(Scene::FindComponent<ThirdPersonCamera>());
    EXPECT_TRUE(Exists(StaticType::MainCamera));
  }
  EXPECT_EQ(Saves::Get(SaveKey::Unit, 0), 2);
}

TEST_F(Assembly, CreateMakesPlayersBotsAndRemoteUnits) {
  EnterYard();
  // A known value, so that a skin saved by the units created below would be noticed.
  Saves::Set(SaveKey::Skin, 3);
  struct Case {
    bool isMine, ai, mine, brain;
    const char* layer;
  };
  // In order: a bot run here, a remote bot, and the player. The remote one gets no brain although
  // ai is true. The player must come last, because the camera is searched for in the whole scene
  // and would be found for the others too.
  for (const Case& unit :
       {Case{true, true, false, true, "Unit_Enemy"}, Case{false, true, false, false, "Default"},
        Case{true, false, true, false, "Player"}}) {
    const SceneObject* model = Loader().Create(7, unit.isMine, unit.ai);
    game.Frames(2);
    const auto* controller = model->GetComponent<IUnitController>();
    EXPECT_EQ(model->name, "Ranger");
    EXPECT_EQ(controller->IsMine(), unit.mine);
    EXPECT_EQ(controller->GetAI() != nullptr, unit.brain);
    EXPECT_EQ(Layers::Name(model->Layer()), unit.layer);
    EXPECT_EQ(Scene::FindComponent<ThirdPersonCamera>() != nullptr, unit.mine);
    EXPECT_FLOAT_EQ(controller->Speed(), 4.2f);
    EXPECT_EQ(Saves::Get(SaveKey::Skin, 0), 3) << "another's random skin must not be saved";
  }
  // An index below zero creates nothing and returns null.
  EXPECT_FALSE(Loader().Create(-1, true, true));

  SceneObject* player = Instance<IGameManager>()->CurrentTransform();
  // A sudden jump to z -20: the camera must be within 3 units of the player 0.2 seconds later.
  player->SetPosition({0, 0, -20});
  game.Wait(0.2);
  EXPECT_LT(glm::distance(Instance<IMainCamera>()->Transform()->Position(), player->Position()), 3);
}

TEST_F(Assembly, TheWardrobeWrapsAndRemembersTheSkin) {
  auto* toon = Loader().currentUnit->GetComponent<CustomizationToon>();
  ASSERT_EQ(toon->slots.size(), 4u);
  ICustomizationSlot& heads = *toon->slots[0];
  EXPECT_EQ(heads.CurrentItem()->name, "head: helmet");
  heads.Next(-1);
  EXPECT_EQ(heads.CurrentItem()->name, "head: bucket");
  // Addresses are compared, so exactly the current item's object may be active and the rest must
  // be hidden.
  for (const CustomizationItem& item : heads.Items())
    EXPECT_EQ(item.transform->ActiveSelf(), &item == heads.CurrentItem());
  heads.Next(1);
  EXPECT_EQ(heads.CurrentItem()->name, "head: helmet");

  // A step back from the first skin wraps to the last: with four skins, index 3 would be saved.
  Hub(Message::NextSkin, {-1});
  EXPECT_EQ(Saves::Get(SaveKey::Skin, 0), std::ssize(toon->skins) - 1);
}

TEST_F(Assembly, ALoaderScattersItsModelsOverActivePointsOnly) {
  EnterYard();
  Testing::FromJson(R"({"children": [{"name": "Places", "children": [
    {"name": "A", "position": [5, 1, 5]}, {"name": "B", "active": false}, {"name": "C", "position": [9, 1, 5]}]}]})");
  auto* loader = Testing::FromJson(R"({"BonusesLoader": {"spawnsParentName": "Places", "probability": 1}})")
                     ->GetComponent<BonusesLoader>();
  // One template and a probability of 1 leave nothing to chance in the count: two active points
  // give two bonuses.
  loader->container = {Resources::LoadTemplate("Models/Person")};
  loader->Reaction(Message::LevelLoaded);
  // Nothing appears in the call itself, as the models are spawned within the second that follows.
  EXPECT_TRUE(Scene::FindComponents<PickUpBonus>().empty());
  game.Wait(1);
  const auto bonuses = Scene::FindComponents<PickUpBonus>();
  ASSERT_EQ(bonuses.size(), 2u);
  // B is inactive and skipped, so the second bonus stands at C.
  EXPECT_EQ(bonuses[1]->Owner()->Position(), Vec3(9, 1, 5));
  EXPECT_NEAR(Heading(bonuses[1]->Owner()->Forward()), 5, 0.5);
}

TEST_F(Assembly, InitializersFillOnlyWhatIsMissing) {
  EnterYard();
  // Speed and RPM are given and must survive as 35 and 600. The angular speed, the hit points and
  // the cage are left out and must be filled in.
  SceneObject* tank = Testing::FromJson(R"({
    "SettingsContainer": {"settings": {"Speed": 35}}, "UnitInitializer": {"type": "Tank", "isAI": true},
    "children": [{"name": "Main Turret", "WeaponInitializer": {"settings": {"RPM": 600}}}]})");
  tank->GetComponent<UnitInitializer>()->Init();
  const auto most = [](const SceneObject* object, SettingName name) {
    return object->GetComponent<SettingsContainer>()->GetSetting(name)->max;
  };
  EXPECT_EQ(most(tank, SettingName::Speed), 35);
  EXPECT_EQ(most(tank, SettingName::AngularSpeed), 60);
  EXPECT_EQ(most(tank, SettingName::HP), 100);
  EXPECT_EQ(most(tank->Child(0), SettingName::RPM), 600);
  EXPECT_EQ(most(tank->Child(0), SettingName::Cage), 7);
  EXPECT_EQ(tank->GetComponent<Rigidbody>()->mass, 750);
  EXPECT_TRUE(tank->GetComponent<TopDownCar>()->tank);
  EXPECT_TRUE(tank->GetComponent<TopDownCar>()->GetAI());
  EXPECT_TRUE(tank->Child(0)->GetComponent<AimingSystemAuto>());
  // Lets the assembled tank run its updates for a while, with nothing more compared.
  game.Frames(10);
}

}  // namespace
}  // namespace Qavo
