#pragma once

#include "battle/entities/entity_types.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class IItemShopController {
 public:
  static constexpr StaticType kKey = StaticType::ItemShopController;
  virtual ~IItemShopController() = default;

  // Deselects the slot's entities that the player no longer has equipped.
  virtual void ReselectEntities(WeaponSlot slot) = 0;

  Handle<IShopEntity> detailedEntity;  // what the shop's buttons act on
  ShopEntityList shopEntities;
};

// Carries out the shop operations that the player has confirmed, and answers through the hub.
class ItemShopController : public StaticBehaviour, public IItemShopController {
 public:
  ItemShopController() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void ReselectEntities(WeaponSlot slot) override;
  // Always false; the entity's state tells the outcome.
  bool ItemOperation(IShopEntity* entity, ItemOperationType operation);

 private:
  void Start() override;
  void TakeEntities(const Parameters& parameters);
  void Perform(IShopEntity& entity, ItemOperationType operation);
  void RefreshStates();
};

}  // namespace Qavo
