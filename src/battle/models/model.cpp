/*
 * Loads model templates by path, mounts copies of them on a unit's points, and picks the pose,
 * layer and IK elements that suit the way of seeing them. ModelPoint swaps one whole model for
 * another. ItemPoint instead keeps its own skinned renderer, gives it the item's mesh and binds
 * that to the wearer's skeleton by bone name. Templates are only read here; the changes go to the
 * instances.
 */
#include "battle/models/model.h"

#include "battle/entities/entities_container.h"
#include "core/registry/scene_helpers.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"

namespace Qavo {

void ModelPointSettings::Describe(Fields<ModelPointSettings>& fields) {
  fields.Optional("type", &ModelPointSettings::type)
      .Optional("localPosition", &ModelPointSettings::localPosition)
      .Optional("localEuler", &ModelPointSettings::localEuler);
}

void Model::Describe(Fields<Model>& fields) {
  fields.Optional("id", &Model::id)
      .Optional("settings", &Model::settings)
      .Optional("ikElements", &Model::ikElements)
      .Optional("controller", &Model::controller)
      .Optional("parentPosition", &Model::parentPosition)
      .Optional("parentEulerAngles", &Model::parentEulerAngles);
}

Model* Model::Load(std::string_view path) {
  const SceneObject* root = Resources::LoadTemplate(path);
  return root ? root->GetComponent<Model>() : nullptr;
}

std::vector<IKElement> Model::GetIKByType(IKType type) const {
  // Filters a copy, so the model keeps its elements of the other types for later calls.
  std::vector<IKElement> chosen = ikElements;
  std::erase_if(chosen, [type](const IKElement& element) { return element.type != type; });
  return chosen;
}

void Model::SetParent(SceneObject* parent, ModelPointType type) {
  // Without an entry for this type the default pose stands, with zero position and angles. If
  // several entries match, the last one wins.
  ModelPointSettings pose;
  for (const ModelPointSettings& entry : settings)
    if (entry.type == type) pose = entry;
  Qavo::SetParent(Owner(), parent, pose.localPosition, pose.localEuler);
  // Shop falls on the "RemotePlayer" side, as does ThirdPerson.
  SetLayer(Owner(), Layers::Index(type == ModelPointType::FirstPerson ? "LocalPlayer" : "RemotePlayer"));
}

void ModelWeapon::Describe(Fields<ModelWeapon>& fields) {
  fields.Base<Model>()
      .Optional("weaponClass", &ModelWeapon::weaponClass)
      .Optional("modulesController", &ModelWeapon::modulesController)
      .Optional("animator", &ModelWeapon::animator);
}

void ModelItem::Describe(Fields<ModelItem>& fields) {
  fields.Base<Model>().Optional("type", &ModelItem::type).Optional("skin", &ModelItem::skin);
}

void ModelItem::Init() { skin = GetComponentInChildren<SkinnedMeshRenderer>(); }

SkinnedMeshRenderer* ModelItem::Skin() {
  // Looks the renderer up on first use, so an instance on which Init was never called still
  // answers. It stays null when no child has one, and the search is then repeated on the next
  // call.
  if (!skin) Init();
  return skin;
}

void ModelPoint::Describe(Fields<ModelPoint>& fields) {
  fields.Optional("pointType", &ModelPoint::pointType);
}

IModel* ModelPoint::InstantiateModel(const IPrefabEntity* entity) {
  const std::string path = fmt::format("Models/Weapons/{0}/{1}", entity->Subfolder(), entity->PrefabBase());
  const Model* resource = Model::Load(path);
  // Checked before the mounted model is touched, so a wrong path costs an error in the log and not
  // the model on show.
  if (!resource) {
    Log::Error("{} path: {} - not found!", Owner()->name, path);
    return nullptr;
  }
  // The old model goes before the new one is made, so the two never hang under this point
  // together.
  if (currentModel) currentModel->DestroySelf();
  currentModel = Instantiate<Model>(resource->Owner());
  currentModel->SetParent(Owner(), pointType);
  Log::Info("{} path: {}<color=cyan> - instantiated!</color>", Owner()->name, entity->PrefabBase());
  return currentModel;
}

void WeaponPoint::Describe(Fields<WeaponPoint>& fields) {
  fields.Base<ModelPoint>().Optional("weaponClass", &WeaponPoint::weaponClass);
}

void ItemPoint::Describe(Fields<ItemPoint>& fields) {
  fields.Base<ModelPoint>()
      .Required("type", &ItemPoint::type)
      .Optional("rootBone", &ItemPoint::rootBone)
      .Required("skin", &ItemPoint::skin);
}

void ItemPoint::InstantiateModel(int itemID) {
  // Only the mesh is cleared; the call then goes on to the lookup, and ends there if no entity has
  // this ID.
  if (itemID == -1) skin->mesh = nullptr;
  auto* entities = Instance<IEntitiesContainer>();
  const IWeaponEntity* entity = entities ? entities->GetWeaponByID(itemID) : nullptr;
  // An ID without an entity, or no entities container at all, leaves the skin as it is and logs
  // nothing.
  if (!entity) return;
  const std::string path = fmt::format("Models/Items/{}/{}", entity->Slot(), entity->PrefabBattle());
  // The cast gives null both for a missing template and for a model that is not a ModelItem, so
  // one check covers the two.
  const auto* resource = dynamic_cast<ModelItem*>(Model::Load(path));
  if (!resource) return Log::Error("Item path '{}' is not found!", path);
  // Before the item comes, whose own bones have the same names.
  const SceneObject* skeleton = FindRecursively(Owner()->Root(), "Root");
  auto* item = Instantiate<ModelItem>(resource->Owner());
  Wear(*item, skeleton);
  item->Owner()->SetParent(Owner(), Keep::Local);
  // The instance is hidden because its mesh is already shown by this point's own skin; left
  // active, the item would be drawn twice.
  item->Owner()->SetActive(false);
}

void ItemPoint::Wear(ModelItem& item, const SceneObject* skeleton) {
  // An item without a skinned renderer changes nothing: mesh and bones stay those of the item worn
  // before.
  if (!item.Skin()) return;
  skin->mesh = item.Skin()->mesh;
  std::vector<Handle<SceneObject>> bones;
  // A skinned mesh refers to its bones by index, so the list keeps the order of BoneNames(). A
  // name that is not found, or a null skeleton, gives a null entry and does not shorten the list,
  // which would shift the bones after it.
  for (const std::string& name : skin->BoneNames())
    bones.emplace_back(skeleton ? FindRecursively(skeleton, name) : nullptr);
  skin->SetBones(std::move(bones));
}

}  // namespace Qavo
