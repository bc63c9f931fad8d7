/*
 * Keeps records of the enabled 2D colliders and bodies and takes them through the physics step.
 * Adding, removing or reparenting only edits or flags records; Sync, at the start of Step, finds
 * bodies for the flagged colliders, takes removed ones out of the simulation and frees them. Step
 * then writes the scene to the simulation, advances it, reads the poses back and reports touches
 * last, when no list is being walked. Interpolate later blends the shown poses between steps.
 */
#include "engine/physics2d/box2d/world.h"

#include "engine/physics2d/box2d/simulation.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace Engine::Sim2D {

void Body::Adopt() { teleported |= pose.Adopt(*object); }

ColliderShape2D Placed(ColliderShape2D shape, const Placement& placement) {
  for (Vec2& point : shape.points) point = placement.Apply(Vec3(point, 0));
  // A circle stays a circle under uneven scale, so the larger axis counts: a scale of (2, -3)
  // turns a radius of 0.5 into 1.5.
  shape.radius *= std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
  return shape;
}

World& World::Get() {
  // Never destroyed: the scene may still be disabling colliders while the program ends.
  static World* const world = std::make_unique<World>().release();
  return *world;
}

World::World() = default;
World::~World() = default;

Proxy& World::Add(Collider2D& collider) {
  Proxy& proxy = *proxies.emplace_back(std::make_unique<Proxy>());
  proxy.collider = &collider;
  proxy.handle = &collider;
  proxy.serial = ++lastSerial;
  return proxy;
}

Body& World::Add(Rigidbody2D& rigidbody) {
  Body& body = AddBody(*rigidbody.Owner());
  body.rigidbody = &rigidbody;
  // Colliders below may now belong to this body. They are only flagged, because the rigidbody
  // receives its pointer to the body after this returns.
  RelinkBelow(*body.object);
  return body;
}

Body& World::AddBody(SceneObject& object) {
  Body& body = *bodies.emplace_back(std::make_unique<Body>());
  body.object = &object;
  body.pose.Reset(object);
  return body;
}

void World::Remove(Proxy& proxy) {
  // A body without a rigidbody serves this collider alone, so it goes too. Both records stay until
  // Sync has erased their Box2D side.
  if (proxy.body && !proxy.body->rigidbody) proxy.body->object = nullptr;
  proxy.body = nullptr;
  proxy.collider = nullptr;
}

void World::Remove(Body& body) {
  for (const auto& proxy : proxies) {
    if (proxy->body != &body) continue;
    proxy->body = nullptr;
    proxy->isLinked = false;
  }
  body.rigidbody = nullptr;
  body.object = nullptr;
}

void World::Reset() {
  simulation.reset();
  proxies.clear();
  bodies.clear();
}

void World::RelinkBelow(SceneObject& object) {
  for (Collider2D* collider : object.GetComponentsInChildren<Collider2D>()) {
    if (collider->proxy) collider->proxy->isLinked = false;
  }
}

void World::Link(Proxy& proxy) {
  if (std::exchange(proxy.isLinked, true)) return;
  Body* body = nullptr;
  // A disabled Rigidbody2D has no body, so the climb goes on past it to the next one above.
  for (SceneObject* up = proxy.collider->Owner(); up && !body; up = up->Parent()) {
    if (const Rigidbody2D* rigidbody = up->GetComponent<Rigidbody2D>()) body = rigidbody->body;
  }
  if (proxy.body && !proxy.body->rigidbody) proxy.body->object = nullptr;
  proxy.body = body ? body : &AddBody(*proxy.collider->Owner());
}

void World::Sync() {
  for (const auto& proxy : proxies) {
    if (proxy->collider) Link(*proxy);
    // When the body has changed, the fixtures still hang on the old holder. A removed collider has
    // no body to compare, so it must be tested for first.
    if (!proxy->collider || proxy->holder != proxy->body->native) simulation->Erase(*proxy);
  }
  std::erase_if(proxies, [](const auto& proxy) { return !proxy->collider; });
  for (const auto& body : bodies) {
    if (body->object) {
      body->depth = DepthOf(*body->object);
    } else {
      simulation->Erase(*body);
    }
  }
  std::erase_if(bodies, [](const auto& body) { return !body->object; });
  // Parents come before children; equal depths keep their order, which keeps the simulation
  // repeatable.
  std::ranges::stable_sort(bodies, {}, [](const auto& body) { return body->depth; });
}

void World::Step(float seconds) {
  if (proxies.empty() && bodies.empty()) return simulation.reset();
  if (!simulation) simulation = std::make_unique<Simulation>();
  Sync();
  for (const auto& body : bodies) simulation->Place(*body);
  for (const auto& proxy : proxies) simulation->Write(*proxy);
  for (const auto& body : bodies) simulation->Drive(*body);
  simulation->Step(seconds);
  for (const auto& body : bodies) {
    simulation->Read(*body);
    if (body->rigidbody) body->pose.Show(*body->object, 1, !body->rigidbody->isKinematic);
  }
  for (const auto& proxy : proxies) {
    if (proxy->isTrigger) simulation->FindOverlaps(*proxy);
  }
  simulation->ReportTouches();
}

void World::Interpolate(float fraction) {
  // Changes made by the game are taken in for all bodies first, because showing a parent also
  // moves the objects below it.
  for (const auto& body : bodies) {
    if (body->rigidbody) body->Adopt();
  }
  for (const auto& body : bodies) {
    const Rigidbody2D* rigidbody = body->rigidbody;
    if (rigidbody)
      body->pose.Show(*body->object, rigidbody->interpolate ? fraction : 1, !rigidbody->isKinematic);
  }
}

}  // namespace Engine::Sim2D
