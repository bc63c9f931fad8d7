/*
 * Checks how weapon, item and unit models get into a scene: made from templates, hung on a named
 * point, bound to a skeleton, animated and replaced. The fixture enters the yard and mounts a few
 * templates before a test body starts, and the tests add others from inline JSON. A test then
 * sends a message or calls a component, lets frames or seconds pass where the work needs time, and
 * reads the result mostly from parent names, child counts and bones. Listeners must be subscribed
 * before the step they are to hear.
 */
#include "battle/animation/animator_systems.h"
#include "battle/animation/hands.h"
#include "battle/entities/weapon_data.h"
#include "battle/models/materials.h"
#include "battle/models/model_switcher.h"
#include "battle/units_arena.h"
#include "core/data/profile_base.h"
#include "core/references/lookup.h"
#include "core/references/references_container.h"
#include "engine/animation/clip_player.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"

namespace Qavo {
namespace {

using Testing::FromJson;

class ArmedProfile : public ProfileBase {
 public:
  DataWeapons* const weapons = Keep<DataWeapons>("weapons");
};

class Models : public UnitsArena {
 protected:
  Models() {
    // The base constructor has just opened the hangar page, so the yard is entered before a test
    // places anything.
    EnterYard();
    // The folders matter: a switcher with modelsPath "Kit" finds its model under the slot's name,
    // so prefab "Launcher" in slot Primary is Kit/Primary/Launcher. The beret can be reached that
    // way and also by entity id 5, through the template in Models/Items that extends it.
    Testing::MountFiles({
        {"Kit/Primary/Launcher.json", R"({"ModelWeapon": {"weaponClass": "RocketLauncher",
           "settings": [{"type": "FirstPerson", "localPosition": [0, 1, 0]}],
           "modulesController": {"modules": [{"slot": "Cage", "point": "Well", "currentTransform": "Magazine"},
                                             {"slot": "Bolt", "point": "Breech", "currentTransform": "Bolt"}]}},
           "children": [{"name": "Well", "children": [{"name": "Magazine"}]},
                        {"name": "Breech", "position": [0, 0.2, 0], "children": [{"name": "Bolt"}]}]})"},
        {"Kit/Cast/Bystander.json", "{}"},
        {"Kit/Cast/Hero.json", R"({"ModelUnit": {}})"},
        {"Kit/Entities/Beret.json",
         R"({"class": "WeaponEntity", "id": 5, "slot": "Helmet", "prefabBattle": "Beret"})"},
        {"Models/Items/Helmet/Beret.json", R"({"extends": "Kit/Helmet/Beret"})"},
        {"Kit/Helmet/Beret.json",
         R"({"ModelItem": {"type": "Helmet"}, "SkinnedMeshRenderer": {"mesh": "Models/Soldier/Beret"}})"},
    });
  }

  // Fills in the prefab and the slot and nothing else; a test that relies on an id, a subfolder or
  // the default state has to set it afterwards.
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
  // The animator learns of a new weapon from the switcher, so it subscribes before the first
  // request. The next test hands it ModelInstantiated directly instead.
  hands->GetComponent<ModelSwitcher>()->AddSubscriber(animator);
  game.Frames();
  // The same weapon is requested twice; the count below shows that the second request does not
  // leave a second model in the hands.
  for (int i = 0; i < 2; ++i) Hub(Message::ItemShopChase, {Entity("Launcher", WeaponSlot::Primary)});
  const auto weapons = hands->GetComponentsInChildren<ModelWeapon>();
  ASSERT_EQ(weapons.size(), 1u);
  const SceneObject* weapon = weapons[0]->Owner();
  EXPECT_EQ(weapon->Parent()->name, "RightPoint");
  // This is the localPosition [0, 1, 0] of the launcher's FirstPerson entry, measured from the
  // hand's point.
  EXPECT_EQ(weapon->LocalPosition(), kUp);
  EXPECT_EQ(Layers::Name(weapon->Layer()), "LocalPlayer");

  // Subscribed after the weapon is in place, so that the list of heard messages, compared as a
  // whole, holds nothing but the reload's single answer.
  Testing::Listener listener;
  animator->AddSubscriber(&listener);
  const SceneObject* magazine = weapon->FindDeep("Magazine");
  animator->Reaction(Message::AnimationRequest);
  game.Wait(0.5);
  // Half a second in, the magazine hangs on the hand's point; by 1.5 s it is back under Well, the
  // point its module names.
  EXPECT_EQ(magazine->Parent()->name, "CagePoint");
  game.Wait(1);
  EXPECT_EQ(magazine->Parent()->name, "Well");
  EXPECT_EQ(listener.heard, std::vector{Message::AnimationResponse});
}

// The events are called by hand, without a clip, to leave the weapon as a broken-off reload would:
// in the left hand, with the bolt taken and the magazine dropped. EndReload alone has to undo all
// three.
TEST_F(Models, TheEndOfAReloadPutsBackWhateverWasTakenApart) {
  SceneObject* hands = Place("Models/Hands/HandsMilitary");
  auto* weapon = Place("Kit/Primary/Launcher")->GetComponent<ModelWeapon>();
  hands->GetComponent<HandsAnimator>()->Reaction(Message::ModelInstantiated, {weapon});
  const SceneObject* bolt = weapon->Owner()->FindDeep("Bolt");
  const SceneObject* magazine = weapon->Owner()->FindDeep("Magazine");
  // Gives the parent of the weapon and then the parent of the bolt, so one string shows both.
  const auto holders = [&] {
    return fmt::format("{} {}", weapon->Owner()->Parent()->name, bolt->Parent()->name);
  };

  auto* events = hands->GetComponent<HandsAnimatorEvents>();
  events->ToLeftHand();
  events->GetBolt();
  events->DropCage();
  EXPECT_EQ(holders(), "LeftPoint BoltPoint");
  // 0.2 is the height of Breech in the launcher's template.
  EXPECT_NEAR(bolt->Position().y, 0.2, 0.001) << "the hand's point goes to the bolt";
  game.Wait(0.4);
  // The dropped magazine moves by itself as time passes, so the check asks for a fall of more than
  // 0.3 and not for an exact place.
  EXPECT_LT(magazine->LocalPosition().y, -0.3f);

  events->EndReload();
  game.Wait(0.2);
  EXPECT_EQ(holders(), "RightPoint Breech");
  // Magazine has no position in the template, so being back in place means a local position of
  // zero.
  EXPECT_LT(glm::length(magazine->LocalPosition()), 0.001f);
}

TEST_F(Models, APointKeepsOneWeaponAndAMissingModelLeavesItThere) {
  auto* point = FromJson(R"({"ModelPoint": {}})")->GetComponent<ModelPoint>();
  // The order of the rows matters, because one point serves all three. The shotgun must replace
  // the rifle, and the unknown prefab must return null and leave the shotgun from the row before,
  // which is why the last row still expects that class.
  for (const auto& [prefab, found, shown] : {std::tuple{"Rifle", true, WeaponClass::AssaultRifle},
                                             {"Shotgun", true, WeaponClass::Shotgun},
                                             {"Peashooter", false, WeaponClass::Shotgun}}) {
    const auto entity = Entity(prefab, WeaponSlot::Primary);
    entity->subfolder = "Primary";
    EXPECT_EQ(point->InstantiateModel(entity.get()) != nullptr, found) << prefab;
    ASSERT_EQ(point->Owner()->Children().size(), 1u);
    EXPECT_EQ(point->GetComponentInChildren<ModelWeapon>()->weaponClass, shown);
  }
}

TEST_F(Models, TheWeaponInUseIsShownAtThePointOfItsClass) {
  const auto designs = std::make_shared<ReferenceWeapons>();
  for (const char* name : {"Rifle", "Shotgun"}) {
    designs->items.push_back(Entity(name, WeaponSlot::Primary));
    designs->items.back()->id = name;
  }
  // The profile is loaded from empty Json below, so the weapon in use at the start can come only
  // from this flag.
  designs->items.front()->defaultState = true;
  SceneObject::Create("References")->AddComponent<ReferencesContainerBase>([&](auto& container) {
    container.collections = {designs};
  });
  DataWeapons* weapons = SceneObject::Create("Profile")->AddComponent<ArmedProfile>()->weapons;
  weapons->Load(Json());

  // Usual names no class and so takes the rifle, for which there is no point of its own; Hip is
  // kept for the shotgun.
  const SceneObject* unit =
      FromJson(R"({"WeaponModelSwitcher": {"modelsPath": "Models/Weapons"}, "children": [
    {"name": "Usual", "WeaponPoint": {}}, {"name": "Hip", "WeaponPoint": {"weaponClass": "Shotgun"}}]})");
  // Joins the parents' names of all the models found. A rifle left behind after the change would
  // give "UsualHip", so comparing with "Hip" also proves that the old model is gone.
  const auto places = [unit] {
    std::string names;
    for (const auto* model : unit->GetComponentsInChildren<ModelWeapon>())
      names += model->Owner()->Parent()->name;
    return names;
  };
  Testing::Listener listener;
  unit->GetComponent<ModelSwitcher>()->AddSubscriber(&listener);
  game.Frames();
  EXPECT_EQ(places(), "Usual");

  weapons->Get("Rifle")->SetUse(false);
  weapons->Get("Shotgun")->SetUse(true);
  // No frame runs between SetUse and this check: the switcher has to change the model within the
  // call.
  EXPECT_EQ(places(), "Hip");
  EXPECT_EQ(listener.last.Get<IWeaponModel>(), unit->GetComponentInChildren<ModelWeapon>());
}

TEST_F(Models, AHeroSwitcherMakesItsCastOnceAndWaitsForTheHangar) {
  // The fixture opened the Base page, so the test has to leave it before the stand exists;
  // otherwise the stand would have nothing to wait for.
  Hub(Message::RequestPage, {Page::Shop});
  const SceneObject* stand =
      FromJson(R"({"ModelSwitcher": {"modelsPath": "Kit/Cast/", "message": "HeroChase"}})");
  game.Frames();
  EXPECT_FALSE(stand->Active());
  Hub(Message::RequestPage, {Page::Base});
  game.Frames();
  EXPECT_TRUE(stand->Active());
  // Kit/Cast holds two templates, but Bystander has no ModelUnit, so the hero is the one child.
  ASSERT_EQ(stand->Children().size(), 1u);
  EXPECT_TRUE(stand->Child(0)->GetComponent<ModelUnit>());
}

TEST_F(Models, AnItemPointIsDressedByIdAndBaredByMinusOne) {
  // Id 5 is resolved in steps: the entity with that id names the prefab "Beret", and the template
  // of that name under Models/Items/Helmet supplies the mesh.
  FromJson(R"({"EntitiesContainer": {"weaponsEntitiesPath": "Kit/Entities"}})");
  const SceneObject* unit = FromJson(R"({"children": [{"name": "Root", "extends": "Models/Soldier/Ranger"},
    {"name": "Hat", "SkinnedMeshRenderer": {}, "ItemPoint": {"type": "Helmet", "skin": "."}}]})");
  const SceneObject* head = unit->FindDeep("Head");
  auto* point = unit->GetComponentInChildren<ItemPoint>();
  point->InstantiateModel(5);
  ASSERT_TRUE(point->skin->mesh);
  // The unit's own Head must be among the bones exactly once, which shows that the mesh was bound
  // to this skeleton and not to a copy. The projection turns each handle into a plain pointer for
  // the comparison.
  EXPECT_EQ(std::ranges::count(point->skin->Bones(), head, &Handle<SceneObject>::Get), 1);
  EXPECT_FALSE(unit->GetComponentInChildren<ModelItem>()) << "only the wearer's skin shows it";
  point->InstantiateModel(-1);
  EXPECT_FALSE(point->skin->mesh);
}

TEST_F(Models, AnItemIsWornOnTheUnitsOwnBones) {
  const SceneObject* unit = Place("Models/Soldier/Ranger", Vec3(0), R"(
    "ItemModelSwitcher": {"modelsPath": "Kit", "message": "ItemShopChase"}, "MaterialsContainer": {},
    "children": [{"name": "Hat", "SkinnedMeshRenderer": {}, "ItemPoint": {"type": "Helmet", "skin": "."}},
                 {"name": "Shadow", "MeshRenderer": {"mesh": "Primitives/Plane"}}])");
  EXPECT_EQ(unit->GetComponent<MaterialsContainer>()->Renderers().size(), 2u);
  auto* switcher = unit->GetComponent<ItemModelSwitcher>();
  const auto beret = Entity("Beret", WeaponSlot::Helmet);
  // The slot in the request must agree with the entity's own: a helmet asked for as Primary is
  // refused. Wearing the same helmet twice succeeds both times and still leaves one item.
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
  // The times depend on the length of the reload: 2.8 s after the request the left hand must still
  // be away from its grip, and 0.4 s later it must be back. A clip of another length needs other
  // waits.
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
  // The mesh is fixed to one asset, but the material is checked by its prefix alone, so whichever
  // of that head's materials is drawn will pass.
  EXPECT_EQ(skin->mesh->AssetPath(), "Custom/Meshes/head_01");
  EXPECT_TRUE(skin->material->AssetPath().starts_with("Custom/Materials/head1_"));

  unit->GetComponent<HandsAnimation>()->Reaction(Message::AnimationRequest);
  // The run clip begins between 0.2 and 0.4 s after the request. It has layer 1, so it plays
  // beside idle, which must go on in both rounds.
  for (const bool reloading : {false, true}) {
    game.Wait(0.2);
    EXPECT_TRUE(unit->GetComponent<ClipPlayer>()->IsPlaying("idle"));
    EXPECT_EQ(unit->GetComponent<ClipPlayer>()->IsPlaying("run"), reloading);
  }
}

TEST_F(Models, AModelOnDirectInputFacesTheAimWhileItMoves) {
  // A yaw of -90 looks along -x, for which Heading gives atan2(-1, 0), or -90 degrees. The model
  // starts out facing +z, so it has to turn to pass.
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
