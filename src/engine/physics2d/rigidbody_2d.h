#pragma once

#include "engine/base/math.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace Engine {

namespace Sim2D {
class World;
struct Body;
}  // namespace Sim2D

// Lets physics move its object in x and y and turn it about z, with the colliders on it and below it. It
// never sleeps. Every field may be changed at any time, and setting the object's position or rotation
// teleports the body. Under another body it keeps its own course, except that a kinematic one at rest is
// carried along.
class Rigidbody2D : public Component {
 public:
  static void Describe(Fields<Rigidbody2D>& fields);

  // Forces wait for the next step, so setting `velocity` before then does not undo them.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

  // Moves it on top of its own motion. Setting the object's position instead would lose the part of the last
  // step that has not been shown yet.
  void Translate(Vec3 offset);

  // As physics has it. An interpolated object lags behind by up to a step.
  Vec2 Position() const;

  Vec2 velocity{0};           // units a second
  float angularVelocity = 0;  // degrees a second, anticlockwise
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  // the share of the velocity lost in a second, roughly
  float angularDrag = 0.05f;
  bool isKinematic = false;  // it keeps its velocity whatever it meets
  bool freezeRotation = false;
  bool freezeX = false;
  bool interpolate = true;  // the object glides between steps
  bool continuous = false;  // it passes through no moving body, however fast; scenery always stops it

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Sim2D::World;
  Sim2D::Body* body = nullptr;  // while enabled
};

}  // namespace Engine
