#pragma once

#include "core/messages/bus.h"

namespace Engine {
class LineRenderer;
}

namespace Qavo {

class WeaponBehavior;

// Shows its object only while the fire button is held. It hears its weapon; the button must come from whoever
// subscribes it to the input.
class ObjectActivator : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<ObjectActivator>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Enable(bool on) { Owner()->SetActive(on); }

  Handle<WeaponBehavior> weaponBehavior;

 private:
  void Start() override;
};

// The same for a scrolling line that reaches whatever is in front of it.
class Beam : public ObjectActivator {
 public:
  static void Describe(Fields<Beam>& fields);

  Handle<LineRenderer> line;      // of two points, in its own space
  Handle<SceneObject> transform;  // the origin; by default its own object
  LayerMask mask;
  Handle<SceneObject> impact;  // kept at the line's end
  float speed = 6;             // of the texture

 private:
  void OnFrame() override;
};

}  // namespace Qavo
