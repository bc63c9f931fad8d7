#pragma once

#include "battle/combat/pick_ups.h"

namespace Qavo {

// Spins its object until it is picked up.
class ObjectRotation : public Component, public IPickUpSubscriber {
 public:
  static void Describe(Fields<ObjectRotation>& fields) { fields.Optional("euler", &ObjectRotation::euler); }
  void SetAxis(float x, float y, float z) { euler = {x, y, z}; }
  void Reaction(Message message, const Parameters& = {}) override {
    if (message == Message::PickedUp) SetEnabled(false);
  }

  Vec3 euler{0};  // degrees a second

 private:
  void OnFrame() override { Owner()->Rotate(euler * Time::Delta()); }
};

}  // namespace Qavo
