/*
 * Keeps the weapon templates across scenes, finds them by name and fits a copy out as a pick-up.
 * PrepareModelToSpawn adds the trigger, the inventory item, the physics body and the interaction
 * parts, and reads the item's id from the weapon storage.
 */
#include "battle/weapons/weapons_loader.h"

#include "battle/combat/interactive_reactors.h"
#include "battle/combat/inventory.h"
#include "battle/combat/pick_ups.h"
#include "battle/weapons/weapon_storage.h"
#include "core/formats/text_format.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

void WeaponsLoader::Describe(Fields<WeaponsLoader>& fields) {
  fields.Base<GameObjectsLoader>().Optional("physicMaterial", &WeaponsLoader::physicMaterial);
}

void WeaponsLoader::OnCreated() {
  Owner()->KeepAcrossScenes();
  SaveInstance();
}

SceneObject* WeaponsLoader::GetWeaponByName(std::string_view name) {
  for (SceneObject* model : container)
    if (model && model->name == name) return model;
  return nullptr;
}

void WeaponsLoader::PrepareModelToSpawn(SceneObject* model) {
  Log::Info("[{0}] - prepare weapon to pick up!", FormatString(model->name, "color:green"));
  auto* reach = model->GetOrAddComponent<SphereCollider>();
  // The trigger senses who comes near without blocking them; the solid shape is the mesh collider
  // below.
  reach->radius = 1.5f;
  reach->isTrigger = true;
  model->GetOrAddComponent<PickUpWeapon>();

  auto* storage = Instance<IWeaponStorage>();
  // The record is looked up by the object's name, so the copy must already bear the model's name;
  // without a record the item's id is -1.
  const Shared<IWeaponData> data = storage ? storage->GetSettings(model->name) : nullptr;
  auto* item = model->GetOrAddComponent<InventoryItem>();
  item->weight = 10;
  item->itemType = ItemShopType::ItemPrimary;
  item->id = data ? data->Id() : -1;

  model->GetOrAddComponent<Rigidbody>()->AddTorque(Random::InsideUnitSphere() * 500.f);
  if (const auto* renderer = model->GetComponentInChildren<MeshRenderer>()) {
    // The collider goes on the object that holds the renderer, so the shape lines up with the
    // visible mesh.
    auto* shape = renderer->Owner()->GetOrAddComponent<MeshCollider>();
    shape->mesh = renderer->mesh;
    shape->convex = true;
    shape->material = physicMaterial;
  }
  model->AddComponent<InteractiveBehavior>();
  model->GetOrAddComponent<InteractiveReactorWeapon>()->oneTime = true;
}

}  // namespace Qavo
