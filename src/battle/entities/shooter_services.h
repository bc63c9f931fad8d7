#pragma once

#include "core/registry/static_type.h"
#include "core/types/equipment_types.h"
#include "engine/prelude.h"

// What the battle framework asks of a shooter's front end.

namespace Qavo {

class IProfile {
 public:
  static constexpr StaticType kKey = StaticType::Profile;
  virtual ~IProfile() = default;

  // How many weapons the stack holds.
  virtual int Slots() = 0;
  virtual int Expa() = 0;
  virtual void SetExpa(int value) = 0;
  virtual void AddExpa(int delta) = 0;
  virtual int Credits() = 0;
  virtual void SetCredits(int value) = 0;
  virtual std::string Login() = 0;
  virtual void SetLogin(const std::string& value) = 0;
  // -1 for an empty slot.
  virtual int GetWeaponIdInSlot(WeaponSlot slot) = 0;
  // Whether any slot holds that id.
  virtual bool ItemUsed(int itemID) = 0;
  virtual int GetItemIdInSlot(CustomizeType type) = 0;
  virtual void SetItemIdToSlot(CustomizeType type, int id) = 0;
};

struct StackItem {
  int weaponId = -1;  // -1: the slot is empty
  float weaponCharge = 1;
};
using StackItems = std::vector<Shared<StackItem>>;

// The player's primary weapons, in the order in which a match hands them out.
class IStackController {
 public:
  static constexpr StaticType kKey = StaticType::StackController;
  virtual ~IStackController() = default;

  // One item for each slot of the hangar.
  virtual const StackItems& StackBase() = 0;
  virtual void AddToBattleStack(int weaponId) = 0;
  // Each -1 when there is none.
  virtual int GetSlotID(int weaponID) = 0;
  virtual int GetWeaponID(int slotID) = 0;
  // The filled slots up to the first empty one.
  virtual StackItems NormaliseStack() = 0;
};

}  // namespace Qavo
