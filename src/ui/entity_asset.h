/*
 * Gives data assets the IEntity face by handing out their described fields, except for the name,
 * which is the asset's own.
 */
#pragma once

#include "core/interfaces/entity.h"
#include "engine/prelude.h"

namespace Qavo {

// A data asset that lists can show.
class EntityAsset : public SharedObject, public virtual IEntity {
 public:
  static void Describe(Fields<EntityAsset>& fields) {
    fields.Optional("id", &EntityAsset::id)
        .Optional("title", &EntityAsset::title)
        .Optional("icon", &EntityAsset::icon)
        .Optional("description", &EntityAsset::description)
        .Optional("itemType", &EntityAsset::itemType);
  }

  int ID() const override { return id; }
  // Does not use the title, so a caller that wants the text key must read that field.
  std::string Name() const override { return std::string(AssetName()); }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  UIItemType ItemType() const override { return itemType; }

  // Stays -1 when the data gives no id.
  int id = -1;
  std::string title;  // a text key
  std::string icon;
  std::string description;
  UIItemType itemType{};
};

}  // namespace Qavo
