#pragma once

#include <box2d/box2d.h>

#include <array>

#include "engine/physics/notify.h"
#include "engine/physics/touch_list.h"
#include "engine/physics2d/box2d/world.h"
#include "engine/physics2d/contact_listener_2d.h"

namespace Engine::Sim2D {

// Box2D's world, and the touches found in it.
class World::Simulation : b2ContactListener, b2ContactFilter {
 public:
  Simulation();

  // From the scene to Box2D. A body is placed before its colliders are written, and driven after them.
  void Place(Body& body);
  void Write(Proxy& proxy);
  void Drive(Body& body);
  void Erase(Proxy& proxy);
  void Erase(Body& body);  // after its colliders

  void Step(float seconds);
  // From Box2D to the Rigidbody2D and its pose.
  void Read(Body& body);
  void FindOverlaps(const Proxy& trigger);
  void ReportTouches();

 private:
  using Overlap = ColliderPair<Collider2D>;
  struct Impact : Overlap {
    std::array<ContactPoint2D, b2_maxManifoldPoints> contacts;  // with normals towards the first
    size_t count;
  };

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;

  b2World world{b2Vec2(0, 0)};
  std::array<uint32_t, Layers::kCount> meets{};
  TouchList<Overlap> overlaps;
  TouchList<Impact> impacts;
};

}  // namespace Engine::Sim2D
