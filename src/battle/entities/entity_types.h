#pragma once

#include "battle/entities/cost.h"
#include "battle/weapons/weapon_types.h"
#include "core/interfaces/entity.h"
#include "core/types/equipment_types.h"

namespace Qavo {

class Settings;

// Locked: not for sale yet. Priced: for sale. Available: owned. Selected: owned and chosen.
NAMED_ENUM(ItemShopState, Locked = 0, Priced = 1, Selected = 2, Available = 3);
NAMED_ENUM(ItemOperationType, Buy = 0, Sell = 1, Set = 2, Unlock = 3);
// Tells a request from its answer, for the services that hear both through the hub.
NAMED_ENUM(MessageType, Request = 0, Answer = 1, Simple = 2);

// An entity with a model for the hangar and one for battle.
class IPrefabEntity : public virtual IEntity {
 public:
  virtual std::string Subfolder() const = 0;
  virtual std::string PrefabBase() const = 0;
  virtual std::string PrefabBattle() const = 0;
};

class IBattleEntity : public virtual IPrefabEntity {
 public:
  // May be null.
  virtual Shared<Settings> GetSettings() const = 0;
};

class IWeaponEntity : public virtual IBattleEntity {
 public:
  virtual std::string Id() const = 0;
  virtual WeaponClass GetWeaponClass() const = 0;
  virtual WeaponSlot Slot() const = 0;
};

// Something to wear.
class IItemEntity : public virtual IPrefabEntity {
 public:
  virtual CustomizeType GetCustomizeType() const = 0;
};

// A playable character.
class IUnitEntity : public virtual IBattleEntity {
 public:
  virtual IWeaponEntity* PrimaryWeapon() const = 0;
};

// Something that the shop sells. An operation that its state does not allow changes nothing.
class IShopEntity : public virtual IEntity {
 public:
  virtual void Buy() = 0;
  virtual void Sell() = 0;
  virtual void Unlock() = 0;
  // Puts it on sale if the player's rank allows.
  virtual void SetEntityStatus() = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual bool IsBuyAvailable() = 0;

  virtual WeaponSlot Slot() const = 0;
  // False keeps it out of the shop.
  virtual bool IsAvailable() const = 0;
  virtual const Cost& GetCost() const = 0;
  virtual int Level() const = 0;
  // A text key.
  virtual std::string Title() const = 0;
  virtual ItemShopState State() = 0;
  virtual void SetState(ItemShopState state) = 0;
  virtual ItemShopType GetItemShopType() const = 0;
  // It has just gone on sale.
  virtual bool IsNew() const = 0;
  virtual void SetNew(bool isNew) = 0;
};

// The two lists of EntitiesInited.
using UnitEntities = std::vector<Shared<IUnitEntity>>;
using ShopEntityList = std::vector<Shared<IShopEntity>>;

}  // namespace Qavo
