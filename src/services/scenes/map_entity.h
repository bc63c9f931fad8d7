#pragma once

#include "core/interfaces/entity.h"
#include "engine/prelude.h"

namespace Qavo {

// A map as a data asset under "Entities/Maps".
class MapEntity : public SharedObject, public IMapEntity {
 public:
  static void Describe(Fields<MapEntity>& fields);

  int ID() const override { return id; }
  std::string Name() const override { return title; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return type; }

  bool IsAvailable() const override { return isAvailable; }
  void SetAvailable(bool available) override { isAvailable = available; }
  bool IsBattle() const override { return isBattle; }
  std::string Path() const override { return path; }
  std::string Location() const override { return location; }
  std::vector<MapTheme> Themes() const override { return themes; }
  MapType GetMapType() const override { return mapType; }
  Shared<Sprite> IconSprite() const override;
  Shared<Sprite> PictureSprite() const override;

  std::string title;
  int id = 0;
  UIItemType type = static_cast<UIItemType>(-1);  // no item shows it
  std::string description;
  std::string icon, picture;  // below "Textures/UI/Maps/"
  std::string path;           // the scene's name
  std::vector<MapTheme> themes;
  bool isBattle = false;
  MapType mapType = MapType::None;
  bool isAvailable = true;
  std::string location = "iMoscow";
};

// Stands in for a scene that no map lists. It counts as a battle.
class MapEntitySimple : public MapEntity {
 public:
  explicit MapEntitySimple(std::string scenePath);
};

}  // namespace Qavo
