#pragma once

#include "engine/physics2d/physics_2d.h"
#include "engine/prelude.h"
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
  // Whether it falls away under the hero, so that none follows it at once.
  virtual bool Crumbles() const { return false; }

  bool isGenerator = false;                  // it asks for a successor
  std::vector<Handle<SceneObject>> content;  // layouts, of which at most one is read

 protected:
  // Whether this contact is the one that calls for the successor.
  bool IsGeneratorCall(const Collider2D& other);

  // The markers of a random layout; none, with `emptyShares` times the chance of any one layout.
  std::vector<Handle<Component>> DrawMarkers(int emptyShares) const;

  Stage stage;  // taken as it starts

 private:
  bool generated = false;
};

// A hand-made section. Its origin is the middle of its span, and only its last island is a generator.
class Pattern : public Component {
 public:
  static void Describe(Fields<Pattern>& fields);

  float Length() const;

  Handle<Land> leftIsland, rightIsland;

 private:
  // The destroyer meets only its islands.
  void OnPhysicsStep() override {
    if (!rightIsland) Destroy(Owner());
  }
};

}  // namespace Qavo::Hero
