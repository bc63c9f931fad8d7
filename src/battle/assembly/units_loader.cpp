/*
 * Shows the chosen unit in the hangar, turns it into a fighting unit and takes it through a
 * battle. Loading shows the saved choice; going to battle detaches that same object, assembles it
 * and gives it a camera; a loaded battle map puts it on the start point and announces it;
 * returning destroys both and shows the unit anew. The inBattle flag, currentUnit and currentIndex
 * carry this state between messages. Subclasses decide how soldiers and ships are assembled, and a
 * separate container turns the announcement into the hero chase and the battle page.
 */
#include "battle/assembly/units_loader.h"

#include "battle/animation/animator_handlers.h"
#include "battle/animation/animator_system_base.h"
#include "battle/bots/ai.h"
#include "battle/combat/hit_points_system.h"
#include "battle/combat/impacts.h"
#include "battle/combat/inventory.h"
#include "battle/combat/pick_ups.h"
#include "battle/control/ship_controller.h"
#include "battle/control/simple_controller.h"
#include "battle/models/customization.h"
#include "battle/weapons/weapon_switcher.h"
#include "battle/weapons/weapons_loader.h"
#include "core/files/saves.h"
#include "core/registry/scene_helpers.h"
#include "core/types/page.h"
#include "engine/animation/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/texture.h"
#include "services/bundles/asset_bundles_loader.h"
#include "services/scenes/iscene_manager.h"
#include "ui/hub.h"

namespace Qavo {
namespace {

constexpr float kHeight = 1.9f;

bool OnBattleMap() {
  auto* scenes = Instance<ISceneManager>();
  // Without a scene manager every scene counts as a battle map.
  return !scenes || scenes->InBattle();
}

void SetAnimatorController(const SceneObject* model, const Shared<AnimatorController>& controller) {
  if (auto* animator = model->GetComponent<Animator>(); animator && controller)
    animator->SetController(controller);
}

Rigidbody* InitBody(SceneObject* model) {
  auto* body = model->GetOrAddComponent<Rigidbody>();
  body->mass = 75;
  // Keeps collisions from tipping the unit over; turning is left to code.
  body->freezeRotation = true;
  body->interpolate = true;
  return body;
}

}  // namespace

void UnitsLoaderBase::Describe(Fields<UnitsLoaderBase>& fields) {
  fields.Base<GameObjectsLoader>()
      .Optional("baseController", &UnitsLoaderBase::baseController)
      .Optional("unitPointBase", &UnitsLoaderBase::unitPointBase)
      .Optional("unitPointName", &UnitsLoaderBase::unitPointName)
      .Optional("cameraTemplate", &UnitsLoaderBase::cameraTemplate)
      .Optional("bodyMaterial", &UnitsLoaderBase::bodyMaterial)
      .Operation("Customize", &UnitsLoaderBase::Customize);
}

void UnitsLoaderBase::OnCreated() {
  // The loader must outlive the hangar scene, because it holds the unit and the camera on their
  // way to the map.
  Owner()->KeepAcrossScenes();
  SaveInstance();
}

void UnitsLoaderBase::Reaction(Message message, const Parameters& parameters) {
  // The base goes first, so the first Base page has already loaded and shown a unit before the
  // checks below.
  GameObjectsLoader::Reaction(message, parameters);
  if (message == Message::ToBattle) Select();
  if (message == Message::ToHangar) LeaveBattle();
  if (message == Message::LevelLoaded) OnLevelLoaded(parameters.Get<bool>());
}

void UnitsLoaderBase::OnLevelLoaded(bool isBattle) {
  if (isBattle) {
    // A battle map that loads without a preceding Select is ignored.
    if (inBattle) EnterMap();
    return;
  }
  LeaveBattle();
  // LeaveBattle has just cleared the unit if there was a battle, so the last choice is shown
  // again.
  if (!currentUnit && currentIndex >= 0) Show(currentIndex);
}

void UnitsLoaderBase::Load() {
  GameObjectsLoader::Load();
  const int stored = Saves::Get(SaveKey::Unit, 0);
  // The saved index may not fit the present list: a stored 7 with five models falls back to 0.
  Show(stored >= 0 && stored < std::ssize(container) ? stored : 0);
}

// The unnamed flag has no effect here; UnitsLoader's override passes it on to the customization.
SceneObject* UnitsLoaderBase::InstantiateUnit(int index, SceneObject* parent, bool) {
  const SceneObject* resource = ModelAt(index);
  SceneObject* model = Instantiate(resource, parent);
  if (!model) return nullptr;
  model->name = resource->name;
  Log::Info("Instantiated asset '{0}'", resource->name);
  return model;
}

void UnitsLoaderBase::Show(int index) {
  if (inBattle) return;
  if (!unitPointBase) unitPointBase = Scene::Find(unitPointName);
  if (unitPointBase) unitPointBase->SetActive(true);
  // The new model is made before the old one is destroyed, so a failure leaves the current unit
  // standing.
  SceneObject* model = InstantiateUnit(index, unitPointBase, true);
  if (!model) return;
  Destroy(currentUnit);
  currentUnit = model;
  // Matches ModelAt, which gives the first model for an index beyond the list: with four models,
  // asking for 6 shows and saves 0.
  currentIndex = index < std::ssize(container) ? index : 0;
  Saves::Set(SaveKey::Unit, currentIndex);
  SetAnimatorController(model, baseController);
}

void UnitsLoaderBase::Select() {
  if (inBattle) return;
  if (!currentUnit && currentIndex >= 0) Show(currentIndex);
  // Detached before the point is switched off, or the unit would be hidden along with its parent.
  if (currentUnit) currentUnit->SetParent(nullptr);
  if (unitPointBase) unitPointBase->SetActive(false);
  if (!currentUnit) return;
  // Set only once a unit is certain; from here on Show and Select do nothing until LeaveBattle.
  inBattle = true;
  currentUnit->KeepAcrossScenes();
  Assemble(currentUnit, true);
  playerCamera = CreateCamera(currentUnit);
  if (playerCamera) playerCamera->KeepAcrossScenes();
  // If the map is already there, the unit enters now; otherwise the LevelLoaded message brings it
  // in.
  if (OnBattleMap()) EnterMap();
}

void UnitsLoaderBase::EnterMap() {
  SetStartPoint();
  // Entering a second map before the first announcement went out must not announce the unit twice.
  announcement.Stop();
  announcement = StartRoutine(Announce(currentUnit));
}

void UnitsLoaderBase::SetStartPoint() {
  if (!currentUnit) return;
  // Uses the first child of the first child of "_StartPoints". If any link is missing, the unit
  // stays where it is and an error is logged.
  const SceneObject* points = Scene::Find("_StartPoints");
  const SceneObject* team = points ? points->Child(0) : nullptr;
  const SceneObject* point = team ? team->Child(0) : nullptr;
  if (!point) return Log::Error("Start Points is null!");
  currentUnit->SetParent(nullptr);
  currentUnit->SetPosition(point->Position());
  // The unit turns where its camera looks.
  if (playerCamera) playerCamera->SetWorldEuler({0, point->WorldEuler().y, 0});
  // Motion from before the move would otherwise carry on from the start point.
  if (auto* body = currentUnit->GetComponent<Rigidbody>()) body->velocity = Vec3(0);
}

void UnitsLoaderBase::LeaveBattle() {
  // ToHangar and the hangar's LevelLoaded both end up here; the exchange makes the second call do
  // nothing.
  if (!std::exchange(inBattle, false)) return;
  announcement.Stop();
  Destroy(std::exchange(currentUnit, nullptr).Get());
  Destroy(std::exchange(playerCamera, nullptr).Get());
}

void UnitsLoaderBase::Customize() { Hub::RequestPage(Page::Equipment); }

// Besides creating the camera, this marks the model as the player's, with its layer and its buff
// type.
SceneObject* UnitsLoaderBase::CreateCamera(SceneObject* model) {
  SetLayer(model, Layers::Index("Player"));
  model->GetOrAddComponent<BuffInteractor>()->type = BuffInteractorType::Unit;
  return Instantiate(cameraTemplate);
}

void UnitsLoaderBase::SetMine(SceneObject* model) {
  CreateCamera(model);
  StartRoutine(Announce(model));
}

// The handle is held by value across the wait and tested afterwards, so a unit that is gone by the
// end of the frame is not announced.
Routine UnitsLoaderBase::Announce(Handle<SceneObject> model) {
  co_await EndOfFrame();
  if (model) Event(Message::UnitInstantiated, {model});
}

void UnitsLoaderBase::SetAI(SceneObject* model) {
  SetLayer(model, Layers::Index("Unit_Enemy"));
  // The controller is used without a test, so Assemble must have added one before this.
  model->GetComponent<IUnitController>()->SetAI(std::make_shared<AI>(model));
  model->GetOrAddComponent<AISettings>()->SetRandomWay();
}

void UnitsLoaderBase::InitAnimation(SceneObject* model) {
  model->GetOrAddComponent<AnimatorHandler>();
  // Replaces the default RifleAnimsetPro logic, whose parameters belong to another family of
  // controllers.
  model->GetOrAddComponent<AnimatorSystemBase>()->SetLogicType(AnimatorLogicType::ToonSoldiers);
}

void UnitsLoaderBase::InitHead(SceneObject* model) {
  SceneObject* head = FindRecursively(model, "Head");
  // A model without a "Head" simply has no separate head sphere.
  if (!head) return;
  auto* sphere = head->GetOrAddComponent<SphereCollider>();
  sphere->radius = 0.25f;
  sphere->isTrigger = true;
}

void UnitsLoaderBase::InitVitals(SceneObject* model) {
  // HP has to be set before the hit points system is initialized.
  model->GetOrAddComponent<SettingsContainer>()->SetSetting(SettingName::HP, {0, 100, 100});
  model->GetOrAddComponent<HitPointsSystem>()->Init();
  model->GetOrAddComponent<SimpleNetPlayer>();
  model->GetOrAddComponent<Inventory>()->Init();
}

void UnitsLoader::Describe(Fields<UnitsLoader>& fields) {
  fields.Base<UnitsLoaderBase>()
      .Optional("battleController", &UnitsLoader::battleController)
      .Optional("defaultWeapon", &UnitsLoader::defaultWeapon);
}

void UnitsLoader::Reaction(Message message, const Parameters& parameters) {
  UnitsLoaderBase::Reaction(message, parameters);
  // HeroChase also comes from UnitsContainer with an object instead of an index; only the form
  // with an int changes the unit, and only if the index differs from the current one.
  if (message == Message::HeroChase && parameters.Has<int>() && !container.empty() &&
      Int(parameters) != currentIndex)
    Show(Int(parameters));
}

void UnitsLoader::Load() {
  // Skins come before the base Load, which at once shows a unit and hands them to its
  // customization.
  if (auto* bundles = Instance<IAssetBundlesLoader>())
    skinsContainer = bundles->GetAll<Texture>(AssetBundleType::SkinsUnits);
  UnitsLoaderBase::Load();
}

SceneObject* UnitsLoader::InstantiateUnit(int index, SceneObject* parent, bool isMine) {
  SceneObject* model = UnitsLoaderBase::InstantiateUnit(index, parent, isMine);
  if (model) model->GetOrAddComponent<CustomizationToon>()->SetValues(skinsContainer, isMine);
  return model;
}

SceneObject* UnitsLoader::Create(int unitId, bool isMine, bool ai) {
  // Mine without AI is assembled for the player and gets the camera. Mine with AI is assembled as
  // someone else's and then given an AI. A unit that is not mine is assembled, but gets no control
  // type here.
  const bool player = isMine && !ai;
  SceneObject* model = InstantiateUnit(unitId, nullptr, player);
  if (!model) return nullptr;
  Assemble(model, player);
  if (isMine) SetControlType(model, ai ? UnitControlType::AI : UnitControlType::Local);
  return model;
}

void UnitsLoader::SetControlType(SceneObject* model, UnitControlType type) {
  if (type == UnitControlType::AI) SetAI(model);
  if (type == UnitControlType::Local) SetMine(model);
}

void UnitsLoader::Assemble(SceneObject* model, bool isMine) {
  SetAnimatorController(model, battleController);
  InitAnimation(model);
  InitBody(model)->isWalker = true;
  model->AddComponent<CapsuleCollider>([this](CapsuleCollider& capsule) {
    // Half the height puts the capsule's centre at 0.95, so its lower end sits at the model's
    // origin.
    capsule.center = kUp * (kHeight / 2);
    capsule.height = kHeight;
    capsule.material = bodyMaterial;
  });
  InitHead(model);
  model->GetOrAddComponent<SettingsContainer>()->SetSetting(SettingName::Speed, {1, 4.2f, 6});
  // Before the weapon, which takes the controls only on the player's own unit.
  model->GetOrAddComponent<SimpleController>()->SetMine(isMine);
  InitVitals(model);
  InitWeapon(model);
}

void UnitsLoader::InitWeapon(SceneObject* model) {
  auto* switcher = model->GetOrAddComponent<WeaponSwitcher>();
  auto* weapons = Instance<IWeaponsLoader>();
  if (!weapons || defaultWeapon.empty()) return;
  // The weapon is made as an object of its own at the switcher's point and then handed over as a
  // pick-up, the same way as one found on the map. Preparation comes first because Interact needs
  // the pick-up item.
  SceneObject* weapon = InstantiateModel(weapons->GetWeaponByName(defaultWeapon), switcher->WeaponPoint());
  if (!weapon) return;
  weapons->PrepareModelToSpawn(weapon);
  weapon->GetComponent<IPickUpItem>()->Interact(model->GetComponent<IUnitController>());
}

void ShipsLoader::Reaction(Message message, const Parameters& parameters) {
  UnitsLoaderBase::Reaction(message, parameters);
  if (message == Message::NextUnit) Next(1);
}

void ShipsLoader::Next(int direction) {
  const int count = static_cast<int>(container.size());
  const int next = currentIndex + direction;
  // Wraps at both ends: with three ships, 2 + 1 gives 0 and 0 - 1 gives 2. An empty list does
  // nothing.
  if (count > 0) Show(next >= count ? 0 : next < 0 ? count - 1 : next);
}

// Ships placed by a spawn pass become opponents; Assemble comes first because SetAI needs the
// controller.
void ShipsLoader::PrepareModelToSpawn(SceneObject* model) {
  Assemble(model, false);
  SetAI(model);
}

void ShipsLoader::Assemble(SceneObject* model, bool isMine) {
  InitAnimation(model);
  InitBody(model);
  model->AddComponent<SphereCollider>([this](SphereCollider& hull) {
    hull.center = kUp * (kHeight / 2);
    // The radius is the full height: centred at 0.95, the hull reaches from 0.95 below the origin
    // to 2.85 above it.
    hull.radius = kHeight;
    hull.material = bodyMaterial;
  });
  InitHead(model);
  auto* settings = model->GetOrAddComponent<SettingsContainer>();
  settings->SetSetting(SettingName::Speed, {10, 10, 10});
  settings->SetSetting(SettingName::Accelerate, {3000, 3000, 3000});
  settings->SetSetting(SettingName::Turn, {1, 1, 1});
  model->AddComponent<ShipController>()->SetMine(isMine);
  InitVitals(model);
}

void UnitsContainer::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::UnitInstantiated) return;
  // Whoever follows the hero learns of the new unit before the battle page is requested.
  Event(Message::HeroChase, {parameters.Get<SceneObject>()});
  Hub::RequestPage(Page::Battle);
}

}  // namespace Qavo
