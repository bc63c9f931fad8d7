/*
 * Binds authored field names to the members of weapons and wearables. Each derived type takes in
 * the bindings of PrefabEntity through Base and adds its own, so a field added to PrefabEntity
 * reaches both without a change to their lists.
 */
#include "battle/entities/equipment_entities.h"

namespace Qavo {

void PrefabEntity::Describe(Fields<PrefabEntity>& fields) {
  fields.Optional("title", &PrefabEntity::title)
      .Optional("id", &PrefabEntity::id)
      .Optional("type", &PrefabEntity::type)
      .Optional("description", &PrefabEntity::description)
      .Optional("icon", &PrefabEntity::icon)
      .Optional("prefabBase", &PrefabEntity::prefabBase)
      .Optional("prefabBattle", &PrefabEntity::prefabBattle)
      .Optional("settings", &PrefabEntity::settings);
}

void WeaponEntity::Describe(Fields<WeaponEntity>& fields) {
  fields.Base<PrefabEntity>()
      .Optional("weaponClass", &WeaponEntity::weaponClass)
      .Optional("slot", &WeaponEntity::slot);
}

void ItemEntity::Describe(Fields<ItemEntity>& fields) {
  fields.Base<PrefabEntity>().Optional("customizeType", &ItemEntity::customizeType);
}

}  // namespace Qavo
