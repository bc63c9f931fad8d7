/*
 * Gives game code its handle on a 2D body. While enabled, the component points to a record in the
 * physics world; forces gather there until a step uses them, and moves go through its pose. While
 * disabled, forces are dropped and positions come straight from the object.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/physics2d/box2d/world.h"

namespace Engine {

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
  fields.Optional("velocity", &Rigidbody2D::velocity)
      .Optional("angularVelocity", &Rigidbody2D::angularVelocity)
      .Optional("mass", &Rigidbody2D::mass)
      .Optional("gravityScale", &Rigidbody2D::gravityScale)
      .Optional("drag", &Rigidbody2D::drag)
      .Optional("angularDrag", &Rigidbody2D::angularDrag)
      .Optional("isKinematic", &Rigidbody2D::isKinematic)
      .Optional("freezeRotation", &Rigidbody2D::freezeRotation)
      .Optional("freezeX", &Rigidbody2D::freezeX)
      .Optional("interpolate", &Rigidbody2D::interpolate)
      .Optional("continuous", &Rigidbody2D::continuous);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (!body) return;
  // Everything is turned into a change of velocity. A Force of 10 on a mass of 2 over a step of
  // 0.02 s gives 10 * 0.02 / 2 = 0.1; an Impulse of 10 gives 5. The floor on the mass keeps a zero
  // from dividing.
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Time::PhysicsDelta();
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= std::max(mass, 1e-4f);
  body->velocityChange += force;
}

void Rigidbody2D::Translate(Vec3 offset) {
  if (!body) return Owner()->SetPosition(Owner()->Position() + offset);
  // Takes in a position the game has set since, or the shift would start from an outdated pose.
  body->Adopt();
  body->pose.Shift(*Owner(), offset);
  body->teleported = true;
}

Vec2 Rigidbody2D::Position() const {
  if (!body) return Owner()->Position();
  body->Adopt();
  return body->pose.position;
}

void Rigidbody2D::OnEnabled() { body = &Sim2D::World::Get().Add(*this); }

void Rigidbody2D::OnDisabled() {
  if (body) Sim2D::World::Get().Remove(*std::exchange(body, nullptr));
}

}  // namespace Engine
