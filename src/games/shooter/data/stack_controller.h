#pragma once

#include "battle/entities/shooter_services.h"
#include "core/registry/static_behaviour.h"

namespace Qavo::Shooter {

// The player's primary weapons: stored slots in the hangar, and in a match a queue whose first weapon is in
// hand. Every change of that queue is sent to the hub as StackWeaponTaken [Primary, weapon id, StackItems].
class StackController : public StaticBehaviour, public IStackController {
 public:
  static void Describe(Fields<StackController>& fields);
  StackController() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  const StackItems& StackBase() override;
  void AddToBattleStack(int weaponId) override;
  int GetSlotID(int weaponID) override;
  int GetWeaponID(int slotID) override;
  StackItems NormaliseStack() override;
  bool Contains(int weaponID) { return GetSlotID(weaponID) >= 0; }
  std::vector<int> GetWeaponIDList();
  void RefreshDebugValues() { debugWeaponID = GetWeaponIDList(); }

  // The weapon leaves any other slot.
  void AddToStack(int weaponId, int slotId);
  // Into the first empty slot, or else the first.
  void AddNewWeapon(int newWeaponID);
  // In memory only.
  void DeselectSlot(int slotID);
  // Starts the match's queue again from the hangar's slots.
  void Refresh();

  bool refreshOnHiding = false;  // also refresh when the count-down to a game begins
  std::vector<int> startItems;   // a new player's weapon ids, by slot
  std::vector<int> debugWeaponID;

 private:
  void Start() override;

  bool IsSlot(int slotID) { return slotID >= 0 && slotID < std::ssize(StackBase()); }
  void Store(int slotID, int weaponId);
  void Announce(size_t index);
  void LogBattleStack(Message message, const Parameters& parameters) const;

  std::optional<StackItems> stackBase;
  StackItems stackBattle;
};

// The items before the first empty one.
StackItems Normalised(const StackItems& items);

}  // namespace Qavo::Shooter
