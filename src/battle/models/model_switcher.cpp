/*
 * Turns messages that carry a weapon entity into model instances and announces each result with
 * ModelInstantiated. Reaction filters through Check, SetModel finds the template, and the virtual
 * InstantiateModel decides where the copy goes. The item and weapon variants override SetModel to
 * remove what they showed before; they then call the base version, which comes back to their own
 * InstantiateModel. Senders are remembered, so that enabling the object can subscribe to them
 * again.
 */
#include "battle/models/model_switcher.h"

#include "battle/animation/animator_systems.h"
#include "battle/entities/weapon_data.h"
#include "core/interfaces/ui.h"
#include "core/references/lookup.h"
#include "core/registry/scene_helpers.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"

namespace Qavo {

void ModelSwitcher::Describe(Fields<ModelSwitcher>& fields) {
  fields.Optional("modelsPath", &ModelSwitcher::modelsPath)
      .Optional("message", &ModelSwitcher::message)
      .Optional("root", &ModelSwitcher::root);
}

void ModelSwitcher::Start() {
  auto* hub = Instance<IUI>();
  // Comes before anything is instantiated, so IK controllers below this object are already
  // listening when the first ModelInstantiated is sent.
  AddSubscriberFromChildren<IIKController>(this, this);
  SetSender(hub);
  if (message != Message::HeroChase) return;
  InstantiateModels();
  // Hides the object last, once it has subscribed to the hub and made its models. Reaction shows
  // it again when SetPage or SignIn arrives with Page::Base.
  if (hub && hub->CurrentPage() != Page::Base) Owner()->SetActive(false);
}

void ModelSwitcher::OnEnabled() {
  for (ISender* sender : senders)
    if (sender) sender->AddSubscriber(this);
}

void ModelSwitcher::SetSender(ISender* sender) {
  // A null sender or one already in the list is ignored, so repeated calls add no second entry.
  if (!sender || std::ranges::count(senders, sender, &Handle<ISender>::Get) > 0) return;
  senders.emplace_back(sender);
  sender->AddSubscriber(this);
}

void ModelSwitcher::Reaction(Message received, const Parameters& parameters) {
  if ((received == Message::SetPage || received == Message::SignIn) && parameters.Get<Page>() == Page::Base)
    Owner()->SetActive(true);
  // The event goes out even when SetModel returns null, so listeners must expect a null model. The
  // page check above does not end the call: the same message can do both.
  if (Check(received, parameters)) Event(Message::ModelInstantiated, {SetModel(parameters)});
}

void ModelSwitcher::InstantiateModels() {
  if (!models.empty()) return;
  std::vector<SceneObject*> resources = Resources::LoadTemplates(modelsPath);
  // A template under the path without a Model on its root is dropped here, before anything is
  // instantiated.
  std::erase_if(resources, [](const SceneObject* resource) { return !resource->GetComponent<Model>(); });
  Log::Info("{} models is null, load from {}", Owner()->name, resources.size());
  for (const SceneObject* resource : resources) models.emplace_back(Instantiate<Model>(resource, Root()));
}

Model* ModelSwitcher::SetModel(const Parameters& parameters) {
  const auto* entity = parameters.Get<IWeaponEntity>();
  if (!entity) return nullptr;
  const std::string path = fmt::format("{0}/{1}/{2}", modelsPath, entity->Slot(), entity->PrefabBase());
  const Model* resource = Model::Load(path);
  if (!resource) Log::Error("Model '{0}' is not found!", path);
  // The virtual call is reached only with a loaded template, which is why overrides take a
  // reference.
  return resource ? InstantiateModel(*resource) : nullptr;
}

Model* ModelSwitcher::InstantiateModel(const Model& resource) {
  return Instantiate<Model>(resource.Owner(), Root());
}

ItemPoint* ItemModelSwitcher::PointOf(CustomizeType type) const {
  for (auto* point : Owner()->GetComponentsInChildren<ItemPoint>())
    if (point->type == type) return point;
  return nullptr;
}

Model* ItemModelSwitcher::SetModel(const Parameters& parameters) {
  // The kind of clothing comes from the slot in the message; a slot that maps to None is turned
  // away before the old item is touched.
  const CustomizeType type = ToType(parameters.Get<WeaponSlot>());
  if (type == CustomizeType::None) return nullptr;
  // The old item is destroyed before the new template is looked up, so when loading fails the kind
  // is left without an item.
  if (ModelItem* old = itemsByType[type]) old->DestroySelf();
  return ModelSwitcher::SetModel(parameters) ? itemsByType[type].Get() : nullptr;
}

Model* ItemModelSwitcher::InstantiateModel(const Model& resource) {
  const auto* wanted = dynamic_cast<const ModelItem*>(&resource);
  const CustomizeType type = wanted ? wanted->type : CustomizeType::None;
  ItemPoint* point = wanted ? PointOf(type) : nullptr;
  // Also catches a template that is not a ModelItem, for which the log names the type None.
  if (!point) {
    Log::Error("{} ItemPoint '{}' was not found!", Owner()->name, type);
    return nullptr;
  }
  auto* item = Instantiate<ModelItem>(resource.Owner());
  // Before it is mounted, or its own bones might be found in place of the unit's.
  point->Wear(*item, Root());
  item->Owner()->SetParent(point->Owner(), Keep::Local);
  itemsByType[type] = item;
  if (SkinnedMeshRenderer* skin = item->Skin()) {
    skin->rootBone = point->rootBone;
    // The texture is written to the point's own material, so others that share the original keep
    // theirs. The item's material is only read, which needs no copy of it.
    point->skin->OwnMaterial()->texture = skin->SharedMaterial()->texture;
  }
  return item;
}

void WeaponModelSwitcher::Start() {
  ModelSwitcher::Start();
  // Tests whether a message is set at all, not which one. With one set, models come through
  // Reaction alone and the player's data is not used.
  if (message) return;
  AddSubscriberFromChildren<IAnimatorProcessor>(this, this);
  AddSubscriberFromChildren<AnimatorSwitcher>(this, this);
  dataWeapons = GetDatas<DataWeapons>(ReferenceType::Weapons);
  if (!dataWeapons) return;
  // Runs after the two subscriptions above, so the animator parts hear of the first weapon too.
  // Later changes of the collection come through the same method.
  ShowCurrent();
  dataWeapons->OnChangedCollection.Add(this, &WeaponModelSwitcher::ShowCurrent);
}

void WeaponModelSwitcher::ShowCurrent() {
  Event(Message::ModelInstantiated, {SetModel({dataWeapons->Current()})});
}

Model* WeaponModelSwitcher::SetModel(const Parameters& parameters) {
  const auto* entity = parameters.Get<IWeaponEntity>();
  if (!entity) Log::Error("Weapon entity is null!");
  if (!entity || entity->GetWeaponClass() == WeaponClass::None) return nullptr;
  // A reference into the map, so the assignment at the end updates the slot itself. A first use of
  // the slot creates an empty entry. If no template is found, null is stored and the slot stays
  // empty, as its old model is already gone.
  Handle<Model>& shown = modelsBySlot[entity->Slot()];
  if (shown) shown->DestroySelf();
  return shown = ModelSwitcher::SetModel(parameters);
}

WeaponPoint* WeaponModelSwitcher::PointOf(WeaponClass weaponClass) const {
  // Goes through all the points and keeps the last match, where the item switcher's search stops
  // at the first.
  WeaponPoint* last = nullptr;
  for (auto* point : Owner()->GetComponentsInChildren<WeaponPoint>())
    if (point->weaponClass == weaponClass) last = point;
  return last;
}

Model* WeaponModelSwitcher::InstantiateModel(const Model& resource) {
  auto* model = Instantiate<Model>(resource.Owner());
  const auto* weapon = dynamic_cast<ModelWeapon*>(model);
  const WeaponPoint* point = weapon ? PointOf(weapon->weaponClass) : nullptr;
  // A model that is no weapon, or whose class has no point, goes to the assault rifle's point. If
  // that is missing too, it is mounted on this object in the Shop pose.
  if (!point) point = PointOf(WeaponClass::AssaultRifle);
  model->SetParent(point ? point->Owner() : Owner(), point ? point->pointType : ModelPointType::Shop);
  return model;
}

}  // namespace Qavo
