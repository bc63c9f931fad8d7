#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body_pose.h"
#include "engine/physics/placement.h"
#include "engine/physics2d/collider_2d.h"

class b2Body;
class b2Fixture;

namespace Engine::Sim2D {

// The world's side of a Rigidbody2D, or what holds a collider that has none.
struct Body {
  // Follows what the game has done to the object.
  void Adopt();

  Rigidbody2D* rigidbody = nullptr;  // null for scenery
  SceneObject* object = nullptr;     // null once removed
  b2Body* native = nullptr;          // made in its first step
  int depth = 0;
  BodyPose pose;
  bool teleported = true;  // since the last step
  bool massStale = true;
  float mass = 0;
  float angle = 0;  // radians about z
  Quat tilt;        // the rest of its rotation, such as a flip, which physics leaves alone
  Vec2 velocityChange{0};
};

// The world's side of a Collider2D.
struct Proxy {
  Collider2D* collider = nullptr;  // null once removed
  Handle<Collider2D> handle;
  Body* body = nullptr;
  bool isLinked = false;  // false when its body must be looked for again
  uint32_t serial = 0;
  int layer = 0;
  bool isTrigger = false;
  ColliderShape2D shape;  // in the body's unscaled space
  b2Body* holder = nullptr;
  std::vector<b2Fixture*> fixtures;
};

ColliderShape2D Placed(ColliderShape2D shape, const Placement& placement);

// Every enabled 2D collider and body. Box2D's world changes only within Step, and callbacks run after it is
// done, so the game is free to do anything at any time.
class World {
 public:
  static World& Get();
  World();
  ~World();

  Proxy& Add(Collider2D& collider);
  Body& Add(Rigidbody2D& rigidbody);
  void Remove(Proxy& proxy);
  void Remove(Body& body);
  void Reset();

  // Finds the collider's body, if that may have changed.
  void Link(Proxy& proxy);

  void Step(float seconds);
  void Interpolate(float fraction);

 private:
  class Simulation;

  Body& AddBody(SceneObject& object);
  void RelinkBelow(SceneObject& object);
  void Sync();

  std::vector<std::unique_ptr<Proxy>> proxies;  // in the order of enabling
  std::vector<std::unique_ptr<Body>> bodies;    // parents before their children
  std::unique_ptr<Simulation> simulation;       // while there is anything to simulate
  uint32_t lastSerial = 0;
};

}  // namespace Engine::Sim2D
