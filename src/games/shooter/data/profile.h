#pragma once

#include <map>
#include "battle/entities/shooter_services.h"
#include "core/development/cheat.h"
#include "core/registry/static_behaviour.h"

namespace Qavo::Shooter {

// The player's credits, experience and equipment, in the settings store. Each value is read when first asked
// for. It wipes a store that another version wrote, so it must be created before any service that uses the
// store, and after the development info.
class Profile : public StaticBehaviour, public IProfile {
 public:
  static void Describe(Fields<Profile>& fields);
  Profile() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  int Slots() override;
  int Expa() override;
  void SetExpa(int value) override;
  // Also counts towards the rank, which the starting experience does not.
  void AddExpa(int delta) override;
  int Credits() override;
  void SetCredits(int value) override;
  std::string Login() override;
  void SetLogin(const std::string& value) override;
  int UnitID();

  int GetWeaponIdInSlot(WeaponSlot slot) override;
  void SetWeaponToSlot(WeaponSlot slot, int id);
  // Counts only the slots that have been read or written in this run.
  bool ItemUsed(int itemID) override;
  int GetItemIdInSlot(CustomizeType type) override { return GetWeaponIdInSlot(ToSlot(type)); }
  void SetItemIdToSlot(CustomizeType type, int id) override { SetWeaponToSlot(ToSlot(type), id); }

  bool debug = false;  // logs every slot write
  bool stack = true;   // a match starts with the stack's first weapon in the primary slot
  int slots = -1;      // the size of the weapon stack; -1 leaves it to the store

 private:
  void OnCreated() override;
  void Start() override;

  void CheckVersion();
  void OnCheat(Cheat cheat, float value);
  void OnSold(int id);
  void ShowCredits();

  int expa = -1, credits = -1, unitId = -1;  // -1: not read yet
  std::string login;
  std::map<WeaponSlot, int> weapons;
};

}  // namespace Qavo::Shooter
