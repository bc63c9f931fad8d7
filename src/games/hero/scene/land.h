#pragma once

#include "engine/scene/roster.h"
#include "games/hero/scene/piece.h"

namespace Qavo::Hero {

class LevelController;

// Bobs up and down, unless a mill stands on it.
class Island : public Land {
 public:
  static void Describe(Fields<Island>& fields);

  void Accelerate(bool up) { body->velocity = {0, up ? movementSpeed : -movementSpeed}; }

  // Destroys all layouts but one, one a physics step.
  Routine ContentDestroyer(Handle<SceneObject> kept);

  std::vector<Handle<SceneObject>> decorations;  // inactive; at most one is shown

 private:
  void OnEnabled() override { entry.Join(this); }
  void OnDisabled() override { entry.Leave(); }
  void Start() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider2D& other) override;

  Routine StartFlying();
  Routine Populate(std::vector<Handle<Component>> markers);

  Roster<Island>::Entry entry;
  Handle<Rigidbody2D> body;
  float movementSpeed = 0, maxDeltaPosition = 0, startYpos = 0;
};

// A bridge whose bricks drop one after another once the hero is on it.
class FallingBricks : public Land {
 public:
  static void Describe(Fields<FallingBricks>& fields);

  bool Crumbles() const override { return true; }

  std::vector<Handle<Rigidbody2D>> bricks;  // kinematic until they fall

 private:
  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
  Routine Fall();
};

// Lets an object turn freely, at so many degrees a second anticlockwise.
void Spin(SceneObject& object, float speed);

class Rotator : public Component {
 public:
  static void Describe(Fields<Rotator>& fields);

  float rotationSpeed = 0;  // clockwise

 private:
  void Start() override { Spin(*Owner(), -rotationSpeed); }
};

class Mill : public Component {
  void Start() override { StartRoutine(RotationStarter()); }
  Routine RotationStarter();
};

// A blade.
class MillPart : public Component, public IContactListener2D {
  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

// Lays the sprite on its object on the island below its parent, smaller the higher that is.
class GroundShadow : public Component {
 public:
  static void Describe(Fields<GroundShadow>& fields);

  float width = 2;

 private:
  void OnLateFrame() override;
};

// The trigger that trails the hero, and clears away the land and the dwellers that it meets.
class LevelDestroyer : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<LevelDestroyer>& fields);

  Handle<LevelController> level;  // whose pool takes back what it can

 private:
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace Qavo::Hero
