#pragma once

#include "engine/physics2d/physics_2d.h"
#include "engine/prelude.h"
#include "engine/scene/roster.h"
#include "games/hero/scene/stage.h"

namespace Qavo::Hero {

// A piece of the level. Its origin is the middle of the surface that the hero stands on.
//
// A layout is a child that holds markers: disabled Enemy, EnemyBomb, Chest, Coin and Mill components, each
// where such a thing is to appear.
class Land : public Component, public IContactListener2D {
 public:
  static void Describe(Fields<Land>& fields);

  float Length() const { return GetComponent<BoxCollider2D>()->size.x; }

  bool isGenerator = false;                  // it asks for a successor
  std::vector<Handle<SceneObject>> content;  // layouts, of which at most one is read

 protected:
  // Whether this contact is the one that calls for the successor.
  bool IsGeneratorCall(const Collider2D& other);

  // The markers of a random layout; none, with `emptyShares` times the chance of any one layout.
  std::vector<Handle<Component>> DrawMarkers(int emptyShares) const;
  // False for a component that is no marker.
  bool Spawn(Component& marker, bool onBridge);

  Stage stage;  // taken as it starts

 private:
  bool generated = false;
};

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

  std::vector<Handle<Rigidbody2D>> bricks;  // kinematic until they fall

 private:
  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
  Routine Fall();
};

// A hand-made section. Its origin is the middle of its span, and only its last island is a generator.
class Pattern : public Component {
 public:
  static void Describe(Fields<Pattern>& fields);

  float Length() const;

  Handle<Island> leftIsland, rightIsland;

 private:
  // The destroyer meets only its islands.
  void OnPhysicsStep() override {
    if (!rightIsland) Destroy(Owner());
  }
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

}  // namespace Qavo::Hero
