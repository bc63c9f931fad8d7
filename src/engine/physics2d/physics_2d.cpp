/*
 * Registers the 2D component types and hooks the physics world into the scene's phases: the step,
 * the blending of poses after it, and the clearing on reset.
 */
#include "engine/physics2d/physics_2d.h"

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/physics2d/box2d/world.h"
#include "engine/scene/scene.h"

namespace Engine {

void RegisterPhysics2D() {
  using Sim2D::World;
  Types::Register<Rigidbody2D, BoxCollider2D, CircleCollider2D, EdgeCollider2D>();
  Scene::AddSystem(Phase::Physics, [] { World::Get().Step(Time::PhysicsDelta()); });
  Scene::AddSystem(Phase::AfterPhysics, [] { World::Get().Interpolate(Time::PhysicsBlend()); });
  Scene::AddSystem(Phase::Reset, [] { World::Get().Reset(); });
}

}  // namespace Engine
