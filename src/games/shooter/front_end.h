#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Qavo::Shooter {

// The thread between the scenes: loads the hangar after the sign-in, wakes its windows on every arrival
// there, and gives the player's unit the chosen hero's health and speed.
class FrontEnd : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<FrontEnd>& fields) { fields.Optional("hangar", &FrontEnd::hangar); }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string hangar = "Hangar";  // the scene

 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
  void Start() override;

  Routine EnterHangar();
  Routine EnterMatch();

  bool signedIn = false;
};

}  // namespace Qavo::Shooter
