#pragma once

#include "battle/combat/impacts.h"
#include "engine/physics3d/contact_listener.h"

namespace Qavo {

class IUnitController;

// Hears PickedUp from the pick-up on its object or above it.
class IPickUpSubscriber : public virtual ISubscriber {};

class IPickUpItem : public virtual ISender, public virtual ISubscriber {
 public:
  // Switch it off and on as a pick-up; the object stays active.
  virtual void PickUp() = 0;
  virtual void Drop() = 0;
  // Forces it on the unit. True when the unit took it.
  virtual bool Interact(IUnitController* unit) = 0;
};

// Something that a unit collects by touching it. It then sends PickedUp and EffectRequest [PickUp].
class PickUpBase : public Component, public Sender, public IPickUpItem, public IContactListener {
 public:
  static void Describe(Fields<PickUpBase>& fields);
  std::string Description() const override { return "[WeaponPickUp] " + Owner()->name; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void PickUp() override { Enable(false); }
  void Drop() override { Enable(true); }
  bool Interact(IUnitController* unit) override;

  Handle<Collider> collider;  // by default the first on its object
  bool disableColliderAfterInteract = true;
  bool setActiveAfterInteract = false;  // true deactivates the object once it is taken

 protected:
  void Start() override;
  // True when the toucher takes it.
  virtual bool InteractWith(Collider& /*toucher*/, bool /*force*/) { return true; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void Enable(bool value);
  void Connect();
};

// Goes to the toucher's weapon switcher.
class PickUpWeapon : public PickUpBase {
  bool InteractWith(Collider& toucher, bool force) override;
};

// Changes the toucher's settings, or its weapon's, by the settings on its own object.
class PickUpBonus : public PickUpBase {
 public:
  static void Describe(Fields<PickUpBonus>& fields);

  ImpactType type = ImpactType::None;  // None: all comes from the settings file named like the object
  BuffInteractorType interactorType = BuffInteractorType::None;
  float timer = 1;  // seconds that a timed bonus lasts, or between the doses of a periodic one
  int count = 3;    // doses

 private:
  void Start() override;
  bool InteractWith(Collider& toucher, bool force) override;
};

}  // namespace Qavo
