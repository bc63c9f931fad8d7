#pragma once

#include "core/interfaces/entity.h"
#include "engine/prelude.h"

namespace Qavo {

// A map as a data asset under "Entities/Maps".
class MapEntity : public SharedObject, public MapDetails {
 public:
  static void Describe(Fields<MapEntity>& fields);

  int ID() const override { return id; }
  std::string Name() const override { return title; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return type; }
  Shared<Sprite> IconSprite() const override;
  Shared<Sprite> PictureSprite() const override;

  std::string title;
  int id = 0;
  UIItemType type = static_cast<UIItemType>(-1);  // no item shows it
  std::string icon;                               // below "Textures/UI/Maps/"
};

// Stands in for a scene that no map lists. It counts as a battle.
class MapEntitySimple : public MapEntity {
 public:
  explicit MapEntitySimple(std::string scenePath);
};

}  // namespace Qavo
