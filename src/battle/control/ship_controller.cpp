/*
 * Drives a boat's rigidbody from the stick. Axis messages fill the stick, and each physics step
 * turns and pushes the body by it. Start subscribes to the input service only if the unit is
 * already marked as the player's, so SetMine has to come first.
 */
#include "battle/control/ship_controller.h"

#include "engine/physics3d/rigidbody.h"

namespace Qavo {

void ShipController::SetMine(bool value) {
  isMine = value;
  if (isMine) BecomeCurrent();
}

void ShipController::Start() {
  rigidbody = GetComponent<Rigidbody>();
  if (isMine) Registry::AddSubscriber(StaticType::Input, this);
}

void ShipController::OnDestroyed() { Registry::RemoveSubscriber(StaticType::Input, this); }

void ShipController::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Axis) ReadStick(parameters, axis);
}

void ShipController::OnPhysicsStep() {
  constexpr float kSteerageWay = 2;
  // A released stick ends the step here: LookRotation gets no zero direction, and the boat coasts
  // on whatever velocity the physics leaves it.
  if (!rigidbody || axis == Vec3(0)) return;
  const auto setting = [this](SettingName name) { return GetSettingsContainer()->GetSetting(name)->current; };
  const float pace = glm::length(rigidbody->velocity);
  if (pace > kSteerageWay) {
    rigidbody->MoveRotation(
        Slerp(rigidbody->Rotation(), LookRotation(axis), Time::Delta() * setting(SettingName::Turn)));
  }
  if (pace < setting(SettingName::Speed))
    rigidbody->AddForce(Owner()->Forward() * setting(SettingName::Accelerate));
}

}  // namespace Qavo
