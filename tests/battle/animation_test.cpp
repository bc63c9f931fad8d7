#include "battle/animation/animator_handlers.h"
#include "battle/animation/animator_logics.h"
#include "battle/animation/animator_systems.h"
#include "battle/animation/hands.h"
#include "battle/entities/weapon_data.h"
#include "battle/models/customization.h"
#include "battle/models/materials.h"
#include "battle/models/model_switcher.h"
#include "battle/units_arena.h"
#include "engine/animation/clip_player.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"

namespace Qavo {
namespace {

using Testing::FromJson;

// An object with `components` and an animator that knows every logic's parameters.
SceneObject* Puppet(std::string_view components) {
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
  for (const Case& move :
       {Case{ToonSoldiers, {0.6f, 0, -0.8f}, 2, "Horizontal", -0.6f},
        Case{ToonSoldiers, {1, 0, -0.05f}, 2, "Horizontal", 1},
        Case{RifleAnimsetPro, kRight, 1, "InputAngle", -90},
        Case{RifleAnimsetPro, kRight, 0.05f, "WalkStopAngle", -90},
        Case{RifleAnimsetPro, kRight, 0.05f, "IsStopRU", 1}, Case{SimplePack, kRight, 0.4f, "Speed_f", 0.4f},
        Case{None, -kRight, 1, "AngleMovement", -90}}) {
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
  for (auto* system : unit->GetComponents<StandaloneAnimatorSystem>()) {
    system->Reaction(Message::Hit);
    system->Reaction(Message::Destroy);
  }
  for (const char* name : {"Hit", "IsHit1", "Dead", "IsDead"}) EXPECT_TRUE(animator->GetBool(name)) << name;
  Testing::RunFor(0.25f);
  EXPECT_FALSE(animator->GetBool("Hit") || animator->GetBool("IsHit1"));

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
  for (const int frames : {1, 3}) {
    handler->Reaction(Message::WeaponUsed);
    Testing::Frames(frames);
  }
  EXPECT_EQ(shots, (std::vector{0, 1, 0, 1, 0}));
  for (const float height : {0.9f, 1.8f}) {
    handler->Reaction(Message::Button, {ButtonKey::Sit, ButtonMode::Down});
    EXPECT_EQ(unit->GetComponent<CapsuleCollider>()->height, height);
  }
}

TEST_F(Animation, TheSwitcherWritesTheLastWeaponClassAndTheHandsHideAfterUse) {
  SceneObject* unit = Puppet(R"("AnimatorSwitcher": {"message": "WeaponChase", "animator": "."})");
  for (const WeaponClass held : {WeaponClass::Shotgun, WeaponClass::HandGun, WeaponClass::None})
    unit->GetComponent<AnimatorSwitcher>()->Reaction(Message::WeaponChase, {held});
  Testing::Frames(3);
  EXPECT_EQ(unit->GetComponent<Animator>()->GetInteger("WeaponClass"), 9);

  auto* hands = Puppet(R"("AnimatorHands": {"animator": "."})")->GetComponent<AnimatorHands>();
  Testing::Frames();
  hands->Reaction(Message::WeaponPrepared);
  hands->Reaction(Message::WeaponUsed);
  Testing::RunFor(0.9f);
  EXPECT_TRUE(hands->Owner()->Active());
  Testing::RunFor(0.2f);
  EXPECT_FALSE(hands->Owner()->Active());
}

class Models : public UnitsArena {
 protected:
  Models() {
    EnterYard();
    Testing::MountFiles({
        {"Kit/Primary/Launcher.json", R"({"ModelWeapon": {"weaponClass": "RocketLauncher",
           "settings": [{"type": "FirstPerson", "localPosition": [0, 1, 0]}],
           "modulesController": {"modules": [{"slot": "Cage", "point": "Well", "currentTransform": "Magazine"}]}},
           "children": [{"name": "Well", "children": [{"name": "Magazine"}]}]})"},
        {"Kit/Helmet/Beret.json",
         R"({"ModelItem": {"type": "Helmet"}, "SkinnedMeshRenderer": {"mesh": "Models/Soldier/Beret"}})"},
    });
  }

  static Shared<ReferenceWeapon> Entity(std::string prefab, WeaponSlot slot) {
    const auto entity = std::make_shared<ReferenceWeapon>();
    entity->prefab = std::move(prefab);
    entity->weaponSlot = slot;
    return entity;
  }
};

TEST_F(Models, FirstPersonHandsTakeTheMagazineOutAndPutItBack) {
  SceneObject* hands = Place("Models/Hands/HandsMilitary", Vec3(0),
                             R"("WeaponModelSwitcher": {"modelsPath": "Kit", "message": "ItemShopChase"})");
  auto* animator = hands->GetComponent<HandsAnimator>();
  hands->GetComponent<ModelSwitcher>()->AddSubscriber(animator);
  game.Frames();
  for (int i = 0; i < 2; ++i) Hub(Message::ItemShopChase, {Entity("Launcher", WeaponSlot::Primary)});
  const auto weapons = hands->GetComponentsInChildren<ModelWeapon>();
  ASSERT_EQ(weapons.size(), 1u);
  const SceneObject* weapon = weapons[0]->Owner();
  EXPECT_EQ(weapon->Parent()->name, "RightPoint");
  EXPECT_EQ(weapon->LocalPosition(), kUp);
  EXPECT_EQ(Layers::Name(weapon->Layer()), "LocalPlayer");

  Testing::Listener listener;
  animator->AddSubscriber(&listener);
  const SceneObject* magazine = weapon->FindDeep("Magazine");
  animator->Reaction(Message::AnimationRequest);
  game.Wait(0.5);
  EXPECT_EQ(magazine->Parent()->name, "CagePoint");
  game.Wait(1);
  EXPECT_EQ(magazine->Parent()->name, "Well");
  EXPECT_EQ(listener.heard, std::vector{Message::AnimationResponse});
}

TEST_F(Models, AnItemIsWornOnTheUnitsOwnBones) {
  const SceneObject* unit = Place("Models/Soldier/Ranger", Vec3(0), R"(
    "ItemModelSwitcher": {"modelsPath": "Kit", "message": "ItemShopChase"}, "MaterialsContainer": {},
    "children": [{"name": "Hat", "SkinnedMeshRenderer": {}, "ItemPoint": {"type": "Helmet", "skin": "."}},
                 {"name": "Shadow", "MeshRenderer": {"mesh": "Primitives/Plane"}}])");
  EXPECT_EQ(unit->GetComponent<MaterialsContainer>()->Renderers().size(), 2u);
  auto* switcher = unit->GetComponent<ItemModelSwitcher>();
  const auto beret = Entity("Beret", WeaponSlot::Helmet);
  EXPECT_FALSE(switcher->SetModel({beret, WeaponSlot::Primary}));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(switcher->SetModel({beret, WeaponSlot::Helmet}));
  EXPECT_EQ(unit->GetComponentsInChildren<ModelItem>().size(), 1u);
  const auto& bones = unit->Find("Hat")->GetComponent<SkinnedMeshRenderer>()->Bones();
  EXPECT_EQ(std::ranges::count(bones, unit->FindDeep("Head"), &Handle<SceneObject>::Get), 1);
}

TEST_F(Models, HandsStayOnTheirGripsButTheLeftOneReloads) {
  const SceneObject* soldier =
      Place("Bundled/Units/0_Ranger", Vec3(0), R"("Animator": {"controller": "Animators/Soldier"})");
  const auto gap = [soldier](const std::string& side) {
    return glm::distance(soldier->FindDeep(side + "Hand")->Position(),
                         soldier->FindDeep(side + "Grip")->Position());
  };
  game.Wait(0.2);
  soldier->GetComponent<IKController>()->Reaction(Message::AnimationRequest, {HandsAnimationType::Reload});
  game.Wait(2.8);
  EXPECT_LT(gap("Right"), 0.02f);
  EXPECT_GT(gap("Left"), 0.2f);
  game.Wait(0.4);
  EXPECT_LT(gap("Left"), 0.05f);
}

TEST_F(Models, ARandomLookAndRandomClipsComeFromTheirLists) {
  const SceneObject* unit =
      FromJson(R"({"SkinnedMeshRenderer": {}, "Customization": {"skin": [{"skin": "."}]},
    "ClipPlayer": {"model": "Models/Person"},
    "HandsAnimation": {"clips": [{"type": "Idle", "clips": ["idle"]}, {"type": "Reload", "layer": 1, "clips": ["run"]}]}})");
  game.Frames();
  const auto* skin = unit->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(skin->mesh->AssetPath(), "Custom/Meshes/head_01");
  EXPECT_TRUE(skin->material->AssetPath().starts_with("Custom/Materials/head1_"));

  unit->GetComponent<HandsAnimation>()->Reaction(Message::AnimationRequest);
  for (const bool reloading : {false, true}) {
    game.Wait(0.2);
    EXPECT_TRUE(unit->GetComponent<ClipPlayer>()->IsPlaying("idle"));
    EXPECT_EQ(unit->GetComponent<ClipPlayer>()->IsPlaying("run"), reloading);
  }
}

TEST_F(Models, AModelOnDirectInputFacesTheAimWhileItMoves) {
  Place("Prefabs/Cameras/ThirdPerson", {0, 2, 0}, R"("rotation": [0, -90, 0])");
  const SceneObject* model =
      Place("Bundled/Units/0_Ranger", Vec3(0), R"("Animator": {"controller": "Animators/Soldier"},
    "AnimatorDirectInputHandler": {}, "AnimatorSystemBase": {"logicType": "ToonSoldiers"})");
  game.Run("keydown W\nkeydown C\nwait 0.6");
  EXPECT_NEAR(Heading(model->Forward()), -90, 4);
  EXPECT_EQ(model->GetComponent<Animator>()->StateName(), "Sneak");
}

}  // namespace
}  // namespace Qavo
