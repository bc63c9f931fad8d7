/*
 * Passes the game's forces and moves on to the physics body that the World hands out while the
 * component is enabled. Forces and torques add up in the body's `push` and `twist`, while moves
 * are kept as target poses. With no body, forces and moves are dropped without notice, and
 * Position() and Rotation() answer from the object itself.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/physics3d/world/world.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

void Accumulate(Sim3D::Push& push, Vec3 amount, ForceMode mode) {
  // Force and Acceleration act over one whole step: a force of 10 with a step of 0.02 s adds 0.2.
  // Each call adds that much, so two calls before a step count double.
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) amount *= Time::PhysicsDelta();
  (mode == ForceMode::Force || mode == ForceMode::Impulse ? push.impulse : push.change) += amount;
}

}  // namespace

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
  fields.Optional("velocity", &Rigidbody::velocity)
      .Optional("mass", &Rigidbody::mass)
      .Optional("drag", &Rigidbody::drag)
      .Optional("angularDrag", &Rigidbody::angularDrag)
      .Optional("useGravity", &Rigidbody::useGravity)
      .Optional("isKinematic", &Rigidbody::isKinematic)
      .Optional("freezeRotation", &Rigidbody::freezeRotation)
      .Optional("interpolate", &Rigidbody::interpolate)
      .Optional("continuous", &Rigidbody::continuous)
      .Optional("isWalker", &Rigidbody::isWalker);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (body) Accumulate(body->push, force, mode);
}

// Rotation() prefers a waiting MoveRotation() target, so the force is turned by that and not by
// the present pose.
void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) { AddForce(Rotation() * localForce, mode); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (body) Accumulate(body->twist, torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  const Vec3 away = Position() - center;
  const float distance = glm::length(away);
  // With radius 4, a body 1 away gets 0.75 of the force, and one at 4 or beyond gets none.
  const float share = radius > 0 ? std::max(0.f, 1 - distance / radius) : 1;
  // At the centre itself there is no direction to divide out, so the push goes straight up.
  AddForce((distance > 1e-5f ? away / distance : Vec3(0, 1, 0)) * force * share, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
  // A later call replaces the earlier target; moves do not add up.
  if (body) body->targetPosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (body) body->targetRotation = glm::normalize(rotation);
}

Vec3 Rigidbody::Position() const {
  if (!body) return Owner()->Position();
  body->Adopt();
  return body->targetPosition.value_or(body->pose.position);
}

Quat Rigidbody::Rotation() const {
  if (!body) return Owner()->Rotation();
  body->Adopt();
  return body->targetRotation.value_or(body->pose.rotation);
}

void Rigidbody::OnEnabled() { body = &Sim3D::World::Get().Add(*this); }

void Rigidbody::OnDisabled() {
  if (body) Sim3D::World::Get().Remove(*std::exchange(body, nullptr));
}

}  // namespace Engine
