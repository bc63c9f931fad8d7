/*
 * Turns a map's authored fields into the answers that `MapDetails` asks for. `FieldForm` reads and
 * writes the record through `Describe`, and the plain getters hand back its fields as they stand.
 */
#pragma once

#include "core/interfaces/entity.h"
#include "core/references/dictionary_form.h"
#include "core/references/reference_collection.h"

namespace Qavo {

// A map, as design data.
class ReferenceScene : public FieldForm<ReferenceScene, Reference>, public MapDetails {
 public:
  static void Describe(Fields<ReferenceScene>& fields);

  // Numeric and separate from the authored fields; it reads 0 until `mapId` has been assigned.
  int ID() const override { return mapId; }
  std::string Name() const override { return name; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return UIItemType::ItemMap; }
  Shared<Sprite> IconSprite() const override;
  Shared<Sprite> PictureSprite() const override;

  int mapId = 0;  // given at run time
};

class ReferenceScenes : public ReferenceCollectionOf<ReferenceScene, ReferenceType::Scenes> {};

}  // namespace Qavo
