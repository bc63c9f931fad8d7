#pragma once

#include "core/messages/bus.h"
#include "core/types/button_key.h"

namespace Qavo {

class PController;
class WeaponBehavior;

// Turns a weapon mount about one axis.
class AimingSystemBase : public Component, public Sender, public virtual ISubscriber {
 public:
  static void Describe(Fields<AimingSystemBase>& fields);
  void Reaction(Message, const Parameters& = {}) override {}

  Handle<SceneObject> obj;            // the mount
  Handle<SceneObject> baseTransform;  // the body that its turn is measured from
  Vec3 axis{0, 1, 0};
  float speed = 10;
};

// Follows its controller's target while that is in front of the body, and sends Targetting [what it follows].
class AimingSystemAuto : public AimingSystemBase {
 public:
  static void Describe(Fields<AimingSystemAuto>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // Makes its own object the mount.
  void Init(SceneObject* body);
  void SetTarget(SceneObject* followed);

  Handle<PController> controller;
  Handle<WeaponBehavior> weaponBehavior;

 private:
  void Start() override;
  void OnFrame() override;

  Handle<SceneObject> target;
  Handle<SceneObject> priorTarget;  // announced last
};

// Faces the way that two input axes point.
class AimingSystemManual : public AimingSystemBase {
 public:
  static void Describe(Fields<AimingSystemManual>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Axis xAxis = Axis::Horizontal;
  Axis yAxis = Axis::Vertical;

 private:
  void Start() override;
  void OnFrame() override;

  Vec3 axisInput{0};
};

}  // namespace Qavo
