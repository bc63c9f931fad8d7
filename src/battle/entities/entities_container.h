#pragma once

#include "battle/entities/entity_types.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// The shooter's design assets. A lookup that finds nothing logs an error.
class IEntitiesContainer {
 public:
  static constexpr StaticType kKey = StaticType::Entities;
  virtual ~IEntitiesContainer() = default;

  virtual const ShopEntityList& ShopEntities() = 0;
  virtual IWeaponEntity* GetWeaponByID(int id) = 0;
  virtual IShopEntity* GetShopEntityByID(int id) = 0;
  // The chosen entity of a category, or else the empty one (id -1).
  virtual IShopEntity* GetSelectedWeapon(ItemShopType type) = 0;
  // The id of the slot's chosen weapon, or -1.
  virtual int GetDefaultWeaponInSlot(WeaponSlot slot) = 0;
};

// Answers through the hub: SignIn with EntitiesInited [UnitEntities, ShopEntityList], HeroChase [index] with
// EntityUpdated [unit], and WeaponChase [id, stack slot] with WeaponChase [weapon, id, class, slot, stack
// slot].
class EntitiesContainer : public StaticBehaviour, public IEntitiesContainer {
 public:
  static void Describe(Fields<EntitiesContainer>& fields);
  EntitiesContainer() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  const ShopEntityList& ShopEntities() override;
  const std::vector<Shared<IWeaponEntity>>& WeaponsEntities();
  IWeaponEntity* GetWeaponByID(int id) override;
  IShopEntity* GetShopEntityByID(int id) override;
  IShopEntity* GetSelectedWeapon(ItemShopType type) override;
  int GetDefaultWeaponInSlot(WeaponSlot slot) override;

  std::string shopEntitiesPath = "Entities/Shop";
  std::string weaponsEntitiesPath = "Entities/Weapons";
  UnitEntities units;  // assets of "Entities/Units", each at the index of its id

 private:
  void Start() override;
  void Init();
  void SendWeaponChase(int id, int slot);

  std::optional<ShopEntityList> shopEntities;
  std::optional<std::vector<Shared<IWeaponEntity>>> weaponsEntities;
  ShopEntityList resultShopItems;  // those that the shop shows
};

}  // namespace Qavo
