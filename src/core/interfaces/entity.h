#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/types/map_type.h"
#include "core/types/ui_item_type.h"
#include "engine/base/object.h"
#include "engine/prelude.h"

namespace Engine {
class Sprite;
}

namespace Qavo {

// A numbered thing that lists can show: a map, an option, a tip, a shop item.
class IEntity {
 public:
  virtual ~IEntity() = default;

  virtual int ID() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string Icon() const = 0;
  virtual UIItemType ItemType() const = 0;
};

// By ID; of two with one, the later.
template <class Pointer>
std::map<int, Pointer> ToDicrionary(const std::vector<Pointer>& entities) {
  std::map<int, Pointer> byId;
  for (const Pointer& entity : entities) byId.insert_or_assign(entity->ID(), entity);
  return byId;
}

class IMapEntity : public virtual IEntity {
 public:
  virtual bool IsAvailable() const = 0;
  virtual void SetAvailable(bool available) = 0;
  virtual bool IsBattle() const = 0;
  // The scene's name.
  virtual std::string Path() const = 0;
  // A text key.
  virtual std::string Location() const = 0;
  virtual std::vector<MapTheme> Themes() const = 0;
  virtual MapType GetMapType() const = 0;
  virtual Shared<Sprite> IconSprite() const = 0;
  virtual Shared<Sprite> PictureSprite() const = 0;
};

// What every kind of map keeps, with the answers that only read it.
class MapDetails : public IMapEntity {
 public:
  bool IsAvailable() const override { return isAvailable; }
  void SetAvailable(bool available) override { isAvailable = available; }
  bool IsBattle() const override { return isBattle; }
  std::string Path() const override { return path; }
  std::string Location() const override { return location; }
  std::vector<MapTheme> Themes() const override { return themes; }
  MapType GetMapType() const override { return mapType; }

  std::string description;
  std::string picture;  // below "Textures/UI/Maps/"
  std::string path;     // the scene's name
  std::vector<MapTheme> themes;
  bool isBattle = false;
  MapType mapType = MapType::None;
  bool isAvailable = true;
  std::string location = "iMoscow";
};

}  // namespace Qavo
