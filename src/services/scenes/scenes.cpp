/*
 * Keeps the table of maps and carries out scene changes. A LoadLevelRequest is resolved to a map,
 * announced if it is a battle, and loaded either at once or in a routine; the engine's Loaded
 * event then leads to LevelLoaded, which sets the current map and reports it. The table is
 * gathered on first need, and a loaded scene it doesn't list gets a substitute there.
 * ScenesFromBundles keeps this sequence and overrides the steps that name, announce and load a
 * scene.
 */
#include "services/scenes/scenes.h"

#include <algorithm>
#include <cmath>

#include "core/development/cheat.h"
#include "core/formats/text_format.h"
#include "core/helpers/random_helpers.h"
#include "core/interfaces/cursor_controller.h"
#include "core/references/lookup.h"
#include "engine/content/bundle.h"
#include "engine/platform/application.h"
#include "services/bundles/asset_bundles_loader.h"
#include "services/scenes/map_entity.h"

namespace Qavo {

void Scenes::Describe(Fields<Scenes>& fields) { fields.Optional("mapId", &Scenes::mapId); }

void Scenes::OnCreated() {
  StaticBehaviour::OnCreated();
  Scene::Loaded().Add(this, &Scenes::LevelLoaded);
  current = GatherMaps().front();
}

void Scenes::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  JoinNetworkServices();
  Registry::AddSubscriber(StaticType::Console, this);
}

void Scenes::OnDestroyed() {
  StaticBehaviour::OnDestroyed();
  Registry::RemoveSubscriber(StaticType::Console, this);
  Scene::Loaded().Remove(this);
}

void Scenes::JoinNetworkServices() {
  Registry::AddSubscriber(StaticType::Connector, this);
  Registry::AddSubscriber(StaticType::Master, this);
}

void Scenes::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::LoadLevelRequest) {
    // A battle asked for without a name (the order service's way) draws a random map: its list is empty.
    Log::Warning("LoadLevelRequest: {0}", ToStringDebug(parameters));
    LoadLevelRequest(parameters);
  } else if (message == Message::Cheat) {
    const float value = parameters.Get<float>();
    // NaN would pass through clamp, and converting it to int is undefined.
    if (!std::isfinite(value)) return;
    const Cheat cheat = parameters.Get<Cheat>();
    // At -1 or below the limit is lifted. The upper bound keeps the cast within int: 3e9 becomes
    // 1000000000, and 12.7 becomes 12.
    if (cheat == Cheat::SetMap) mapId = static_cast<int>(std::clamp(value, -1.0f, 1e9f));
    if (cheat == Cheat::Slomo && value >= 0) Time::SetScale(value);
  }
}

bool Scenes::InBattle() {
  if (!current) current = GatherMaps().front();
  return current->IsBattle();
}

const std::vector<Shared<IMapEntity>>& Scenes::GatherMaps() {
  if (!maps.empty()) return maps;
  if (const ReferenceCollection* records = GetRefs(ReferenceType::Scenes)) {
    for (const auto& record : records->Items()) {
      if (auto map = std::dynamic_pointer_cast<IMapEntity>(record)) maps.push_back(std::move(map));
    }
  }
  // Assets are a fallback: they are read only if the Scenes records gave no map, so the two
  // sources are never mixed.
  if (maps.empty()) {
    for (const auto& asset : Resources::LoadAll<MapEntity>("Entities/Maps")) maps.push_back(asset);
  }
  // The list is never empty after this, which the calls to front() rely on.
  if (maps.empty()) maps.push_back(std::make_shared<MapEntitySimple>(Scene::Name()));
  for (const auto& map : maps) mapsDictionary.emplace(ToLower(map->Path()), map);
  return maps;
}

std::vector<IMapEntity*> Scenes::Maps() {
  std::vector<IMapEntity*> listed;
  for (const auto& map : GatherMaps()) listed.push_back(map.get());
  return listed;
}

std::vector<IMapEntity*> Scenes::GetMapsByType(MapType type) {
  std::vector<IMapEntity*> listed = Maps();
  std::erase_if(listed, [type](const IMapEntity* map) { return map->GetMapType() != type; });
  return listed;
}

std::string Scenes::GetRandomMap() {
  battleScenes.clear();
  for (const auto& map : GatherMaps()) {
    // With mapId 3, just a map with ID 3 can be drawn, and only if it is an available battle; with
    // -1 all available battles can.
    if (map->IsBattle() && map->IsAvailable() && (mapId < 0 || map->ID() == mapId))
      battleScenes.push_back(map->Path());
  }
  return RandomElement(battleScenes);
}

Shared<IMapEntity>& Scenes::MapSlot(const std::string& sceneName) {
  // Has to come first: operator[] makes an empty slot for an unknown name, and emplace in
  // GatherMaps would not fill one that already exists.
  GatherMaps();
  return mapsDictionary[ToLower(sceneName)];
}

IMapEntity* Scenes::GetMapEntity(const std::string& sceneName) {
  IMapEntity* map = MapSlot(sceneName).get();
  if (!map) Log::Error("Scene by name '{0}' is not found!", sceneName);
  return map;
}

void Scenes::LoadLevelRequest(const Parameters& parameters) {
  std::string sceneName = Str(parameters);
  if (sceneName.empty()) sceneName = GetRandomMap();
  IMapEntity* map = GetMapEntity(sceneName);
  if (!map) return;
  SendEventOnRequest(sceneName, map);
  if (parameters.Get<bool>()) {
    StartRoutine(LoadAsync(sceneName));
  } else {
    LoadLevel(sceneName);
  }
}

void Scenes::SendEventOnRequest(const std::string& sceneName, IMapEntity* map) {
  if (map->IsBattle()) Event(Message::ToBattle, {sceneName, map});
}

void Scenes::LoadLevel(const std::string& sceneName) {
  // The load is a single call with no progress read from it, so fixed values are sent around it;
  // the 1.0 comes from LevelLoaded.
  Event(Message::LevelLoading, {0.85f});
  LoadLevelMethod(sceneName);
  Event(Message::LevelLoading, {0.95f});
}

void Scenes::LoadLevelMethod(const std::string& sceneName) { Scene::Load(sceneName); }

// Takes the name by value, as the routine can outlive the request's local string.
Routine Scenes::LoadAsync(std::string sceneName) {
  const Shared<SceneLoad> load = Scene::Load(sceneName);
  while (!load->done) {
    Event(Message::LevelLoading, {load->progress});
    co_await NextFrame();
  }
}

void Scenes::LevelLoaded(const std::string& sceneName) {
  JoinNetworkServices();
  // A reference, so that a substitute stored through it stays in the table for the next load of
  // the scene.
  Shared<IMapEntity>& map = MapSlot(sceneName);
  if (!map) {
    Log::Error("{0} is absent in maps, fix it!", sceneName);
    map = std::make_shared<MapEntitySimple>(ToLower(sceneName));
  }
  // Set before the events go out, so that a receiver asking CurrentMap gets the new map.
  current = map;
  if (auto* cursor = Instance<ICursorController>(); cursor && !map->IsBattle()) cursor->EnableCursor(true);
  Event(Message::LevelLoading, {1.0f});
  Log::Info(
      "{}",
      FormatString(fmt::format("LevelLoaded: current.ID '{0}', current.Path '{1}', current.IsBattle '{2}'!",
                               map->ID(), map->Path(), ToText(map->IsBattle())),
                   "color:orange"));
  Event(Message::LevelLoaded, {map->ID(), map->Path(), map->IsBattle(), map.get()});
}

std::string ScenesFromBundles::GetRandomMap() {
  auto* loader = Instance<IAssetBundlesLoader>();
  // The mapId limit and the availability flag play no part in this choice.
  return loader ? RandomElement(loader->GetAllScenesPath(AssetBundleType::Scenes)) : "";
}

IMapEntity* ScenesFromBundles::GetMapEntity(const std::string& scenePath) {
  // Null makes LoadLevelRequest stop before anything is announced or loaded.
  if (scenePath.empty()) return nullptr;
  Shared<IMapEntity>& map = MapSlot(scenePath);
  if (!map) {
    Log::Warning("Scene by name '{0}' is not found!", scenePath);
    map = std::make_shared<MapEntitySimple>(scenePath);
  }
  return map.get();
}

void ScenesFromBundles::LoadLevelMethod(const std::string& scenePath) {
  if (auto* loader = Instance<IAssetBundlesLoader>())
    loader->LoadSceneFullPath(AssetBundleType::Scenes, scenePath);
}

// The engine cannot find a bundle's scene by its name alone.
Routine ScenesFromBundles::LoadAsync(std::string scenePath) {
  LoadLevelMethod(scenePath);
  Event(Message::LevelLoading, {0.0f});
  // The body waits for nothing, and without this keyword it would not be a coroutine.
  co_return;
}

void ScenesLoader::Describe(Fields<ScenesLoader>& fields) {
  fields.Required("pathToScenes", &ScenesLoader::pathToScenes);
}

void ScenesLoader::Start() {
  for (const std::string& file : pathToScenes) {
    const std::optional<Bundle> bundle = Bundle::MountFile(Application::StreamingFolder() + "/" + file);
    const std::vector<std::string> scenes = bundle ? ScenePathsOf(*bundle) : std::vector<std::string>{};
    if (scenes.empty()) return Log::Error("Failed to load AssetBundle '{0}'!", file);
    // The bundle is known to exist here, as a missing one gives an empty list and has already
    // returned.
    Scene::Load(bundle->ResourcePath(scenes.front()));
  }
}

}  // namespace Qavo
