#pragma once

#include "core/messages/bus.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Qavo {

class WeaponBehavior;

// Makes thin lines. On WeaponUsed [object] it draws a red one ahead of that object.
class Lines : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<Lines>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Ahead of `parent`, on an object of its own that goes after `time` seconds, if that is above 0.
  static LineRenderer* Create(const SceneObject* parent, float distance, Color startColor, Color endColor,
                              float time);
  static LineRenderer* Create(const SceneObject* parent, Color color) {
    return Create(parent, 100, color, color, -1);
  }

  Shared<Material> lineMaterial;  // gives every line its texture and blending

 private:
  void OnCreated() override;
};

// Shows a weapon's trajectory from when it is prepared until it is used.
class LocalLine : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<LocalLine>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<WeaponBehavior> weapon;

 private:
  void Start() override;

  Handle<LineRenderer> line;
};

}  // namespace Qavo
