#pragma once

#include "core/interfaces/entity.h"
#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"

namespace Qavo {

// A map, as design data.
class ReferenceScene : public FieldForm<ReferenceScene, Reference>, public IMapEntity {
 public:
  static void Describe(Fields<ReferenceScene>& fields);

  int ID() const override { return mapId; }
  std::string Name() const override { return name; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return UIItemType::ItemMap; }
  bool IsAvailable() const override { return isAvailable; }
  void SetAvailable(bool available) override { isAvailable = available; }
  bool IsBattle() const override { return isBattle; }
  std::string Path() const override { return path; }
  std::string Location() const override { return location; }
  std::vector<MapTheme> Themes() const override { return themes; }
  MapType GetMapType() const override { return mapType; }
  Shared<Sprite> IconSprite() const override;
  Shared<Sprite> PictureSprite() const override;

  std::string description;
  std::string picture;
  std::string path;
  std::vector<MapTheme> themes;
  bool isBattle = false;
  MapType mapType = MapType::None;
  bool isAvailable = true;
  std::string location = "iMoscow";
  int mapId = 0;  // given at run time
};

class ReferenceScenes : public ReferenceCollectionOf<ReferenceScene, ReferenceType::Scenes> {};

}  // namespace Qavo
