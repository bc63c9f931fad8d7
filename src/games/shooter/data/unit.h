/*
 * Defines the playable character as a prefab entity with a weapon, a cost and a shop state, which
 * other code can read through the unit and research interfaces.
 */
#pragma once

#include "battle/entities/equipment_entities.h"
#include "core/settings/settings.h"

namespace Qavo::Shooter {

// Something that is unlocked with research points.
class IResearchEntity {
 public:
  virtual ~IResearchEntity() = default;
  virtual ItemShopState State() const = 0;
  virtual const Cost& GetCost() const = 0;
};

// A playable character, under "Entities/Units".
class Unit : public PrefabEntity, public IUnitEntity, public IResearchEntity {
 public:
  // All three fields are optional: a unit described without them has no weapon, a default cost and
  // the state Locked.
  static void Describe(Fields<Unit>& fields) {
    fields.Base<PrefabEntity>()
        .Optional("primaryWeapon", &Unit::primaryWeapon)
        .Optional("cost", &Unit::cost)
        .Optional("state", &Unit::state);
  }

  std::string Subfolder() const override { return "Units"; }
  // The unit keeps ownership; null when it has no weapon.
  IWeaponEntity* PrimaryWeapon() const override { return primaryWeapon.get(); }
  ItemShopState State() const override { return state; }
  const Cost& GetCost() const override { return cost; }

  Shared<WeaponEntity> primaryWeapon;
  Cost cost;
  ItemShopState state = ItemShopState::Locked;  // never stored
};

inline constexpr std::string_view kUnitsFolder = "Entities/Units";

}  // namespace Qavo::Shooter
