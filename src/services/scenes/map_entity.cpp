/*
 * Describes the fields of a map asset, fetches its sprites by name when asked, and builds a
 * ready-made entry for a scene that no map lists.
 */
#include "services/scenes/map_entity.h"

#include "core/interfaces/resources_loader.h"
#include "core/registry/registry.h"
#include "engine/render/sprite.h"

namespace Qavo {
namespace {

Shared<Sprite> LoadMapSprite(const std::string& name) {
  IResourcesLoader* loader = Instance<IResourcesLoader>();
  // Null when there is no loader or the map names no picture, so callers need to expect it.
  return loader && !name.empty() ? loader->Load<Sprite>("Textures/UI/Maps/" + name) : nullptr;
}

}  // namespace

void MapEntity::Describe(Fields<MapEntity>& fields) {
  fields.Optional("title", &MapEntity::title)
      .Optional("id", &MapEntity::id)
      .Optional("type", &MapEntity::type)
      .Optional("description", &MapEntity::description)
      .Optional("icon", &MapEntity::icon)
      .Optional("picture", &MapEntity::picture)
      .Required("path", &MapEntity::path)
      .Optional("themes", &MapEntity::themes)
      .Optional("isBattle", &MapEntity::isBattle)
      .Optional("mapType", &MapEntity::mapType)
      .Optional("isAvailable", &MapEntity::isAvailable)
      .Optional("location", &MapEntity::location);
}

Shared<Sprite> MapEntity::IconSprite() const { return LoadMapSprite(icon); }

Shared<Sprite> MapEntity::PictureSprite() const { return LoadMapSprite(picture); }

MapEntitySimple::MapEntitySimple(std::string scenePath) {
  path = std::move(scenePath);
  type = UIItemType::ItemMap;
  isBattle = true;
  mapType = MapType::Battle;
  // Scenes::GetRandomMap asks for battle maps that are available, so this keeps the entry from
  // being drawn although isBattle is set.
  isAvailable = false;
  location.clear();
  // Reads path, because scenePath has been moved from.
  Log::Warning("Create map: {0}", path);
}

}  // namespace Qavo
