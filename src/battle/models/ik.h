#pragma once

#include "core/messages/bus.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"

namespace Qavo {

class IModel;

NAMED_ENUM(IKType, None = 0, FirstPerson = 1, ThirdPerson = 2);

// A place on a model where a hand or a foot belongs.
struct IKElement {
  static void Describe(Fields<IKElement>& fields);
  // For the animator's IK pass.
  void Enable(Animator& animator, bool value) const;

  IKGoal goal = IKGoal::RightHand;
  Handle<SceneObject> targetPosition;
  bool active = true;
  IKType type = IKType::ThirdPerson;
};

class IIKController : public virtual ISubscriber {};

// Pins a unit's limbs to the model it holds (ModelInstantiated), and frees the left hand for a reload.
class IKController : public Component, public IIKController {
 public:
  static void Describe(Fields<IKController>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Animator> animator;  // by default the object's own
  bool ikActive = false;
  IKType type = IKType::ThirdPerson;
  std::vector<IKElement> elements;

 private:
  void Start() override;
  void TakeElements(const IModel* model);
  void SetActive(IKGoal goal, bool on);
};

}  // namespace Qavo
