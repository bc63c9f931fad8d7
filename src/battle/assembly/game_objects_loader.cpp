/*
 * Keeps the templates of one asset bundle and places copies of them on a map. Messages drive it:
 * the first showing of the base page loads the templates, and each listed spawn message schedules
 * a pass over the active spawn points, where chance decides point by point. Every placed copy goes
 * through a virtual preparation step, which the bonus loader uses to make it a spinning pick-up.
 */
#include "battle/assembly/game_objects_loader.h"

#include "battle/cameras/object_rotation.h"
#include "core/helpers/random_helpers.h"
#include "core/settings/settings.h"
#include "core/types/page.h"
#include "engine/physics3d/collider.h"
#include "services/bundles/asset_bundles_loader.h"

namespace Qavo {

void GameObjectsLoader::Describe(Fields<GameObjectsLoader>& fields) {
  fields.Optional("spawnsParentName", &GameObjectsLoader::spawnsParentName)
      .Optional("assetBundleType", &GameObjectsLoader::assetBundleType)
      .Optional("probability", &GameObjectsLoader::probability)
      .Optional("spawnMessages", &GameObjectsLoader::spawnMessages);
}

void GameObjectsLoader::Start() {
  for (const StaticType key : {StaticType::UI, StaticType::UnitsContainer, StaticType::SceneManager})
    Registry::AddSubscriber(key, this);
}

void GameObjectsLoader::Reaction(Message message, const Parameters& parameters) {
  // Put off through the scheduler, so the pass does not run inside the delivery of the message.
  if (std::ranges::count(spawnMessages, message) > 0) After(0, [this] { Spawn(); });
  // The exchange stands last, so other messages and pages do not use up the single load; the
  // second Base page finds the flag set and skips it.
  if (message == Message::SetPage && parameters.Get<Page>() == Page::Base && !std::exchange(loaded, true))
    Load();
}

void GameObjectsLoader::Load() {
  auto* bundles = Instance<IAssetBundlesLoader>();
  if (!bundles) return;
  const std::vector<SceneObject*> models = bundles->GetAll<SceneObject>(assetBundleType);
  container.assign(models.begin(), models.end());
}

std::vector<SceneObject*> GameObjectsLoader::FindSpawns() const {
  // An empty or unknown name gives no points, and Spawn then places nothing.
  const SceneObject* parent = spawnsParentName.empty() ? nullptr : Scene::Find(spawnsParentName);
  if (!parent) return {};
  std::vector<SceneObject*> spawners = parent->Children();
  // Tests the point's own flag, so single points can be switched off in the scene.
  std::erase_if(spawners, [](const SceneObject* point) { return !point->ActiveSelf(); });
  return spawners;
}

SceneObject* GameObjectsLoader::GetRandomSpawn() const { return RandomElement(FindSpawns()); }

void GameObjectsLoader::Spawn() {
  for (const SceneObject* point : FindSpawns()) {
    // Each point draws for itself: at 0.5 a draw of 0.3 places a model and 0.7 skips the point.
    // Ten points get about five models, and the same template may come up repeatedly.
    if (Random::Fraction() > probability) continue;
    if (SceneObject* model = InstantiateModel(RandomElement(container), point)) PrepareModelToSpawn(model);
  }
}

// With three models, 2 gives the last one, 3 logs and gives the first, and -1 logs and gives null.
// An empty list gives null for any index.
SceneObject* GameObjectsLoader::ModelAt(int index) const {
  if (index < 0) {
    Log::Error("Try to choose incorrect unit model '{0}'", index);
    return nullptr;
  }
  if (index < std::ssize(container)) return container[index];
  Log::Error("Try to choose incorrect unit model '{0}/{1}'", index, container.size());
  return container.empty() ? nullptr : container.front().Get();
}

SceneObject* GameObjectsLoader::InstantiateModel(int index, const SceneObject* place) {
  return InstantiateModel(ModelAt(index), place);
}

SceneObject* GameObjectsLoader::InstantiateModel(const SceneObject* resource, const SceneObject* place) {
  // The place is dereferenced at once and must not be null.
  SceneObject* model = Instantiate(resource, place->Position(), place->Rotation());
  if (!model) return nullptr;
  model->SetLocalScale(place->LocalScale());
  model->name = resource->name;
  Log::Info("[<color=yellow>{0}</color>] instantiated asset", resource->name);
  return model;
}

void BonusesLoader::PrepareModelToSpawn(SceneObject* model) {
  Log::Info("Prepare Bonus to pick up! {0}", model->name);
  // A model that brings its own rotation keeps its axis.
  if (!model->GetComponent<ObjectRotation>()) model->AddComponent<ObjectRotation>()->SetAxis(0, 5, 0);
  // A trigger reports contact without blocking whoever walks into it.
  model->AddComponent<SphereCollider>([](SphereCollider& sphere) { sphere.isTrigger = true; });
  model->GetOrAddComponent<SettingsContainer>();
  model->AddComponent<PickUpBonus>();
}

}  // namespace Qavo
