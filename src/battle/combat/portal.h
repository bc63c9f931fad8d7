#pragma once

#include "engine/physics3d/contact_listener.h"
#include "engine/prelude.h"

namespace Qavo {

// A trigger that loads another scene when the player's unit walks into it.
class Portal : public Component, public IContactListener {
 public:
  static void Describe(Fields<Portal>& fields);

  std::string sceneName;  // in the Scenes bundle; by default the object's name

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Qavo
