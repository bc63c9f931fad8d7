#include "engine/physics3d/character_mover.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics3d/world/world.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void CharacterMover::Describe(Fields<CharacterMover>& fields) {
  fields.Base<CapsuleCollider>().Optional("slopeLimit", &CharacterMover::slopeLimit);
}

void CharacterMover::Move(Vec3 offset) {
  if (!proxy) return;
  Sim3D::World& world = Sim3D::World::Get();
  const Sim3D::Slide slide = world.MoveCharacter(*proxy, offset, std::cos(glm::radians(slopeLimit)));
  grounded = slide.grounded;
  Owner()->SetPosition(Owner()->Position() + slide.offset);
}

bool CharacterMover::SimpleMove(Vec3 velocity) {
  if (Time::Delta() <= 0) return grounded;
  // On the ground it presses down by as much as it goes forward, so that it keeps to a downward slope.
  const float pressure = grounded ? glm::length(Vec2(velocity.x, velocity.z)) + 0.1f : 0;
  verticalSpeed += PhysicsSettings::Current().gravity.y * Time::Delta();
  Move(Vec3(velocity.x, verticalSpeed - pressure, velocity.z) * Time::Delta());
  if (grounded) verticalSpeed = 0;
  return grounded;
}

}  // namespace Engine
