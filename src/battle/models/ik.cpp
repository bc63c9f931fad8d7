/*
 * Feeds limb targets into an Animator's IK pass. The controller copies the elements of its own IK
 * type from a model, first from one found among its children at start and later from each
 * ModelInstantiated message. The onIK callback then writes those copies to the animator, and a
 * reload request switches the left-hand ones off for a while.
 */
#include "battle/models/ik.h"

#include "battle/animation/animation_types.h"
#include "battle/models/model.h"

namespace Qavo {

void IKElement::Describe(Fields<IKElement>& fields) {
  fields.Optional("goal", &IKElement::goal)
      .Optional("targetPosition", &IKElement::targetPosition)
      .Optional("active", &IKElement::active)
      .Optional("type", &IKElement::type);
}

void IKElement::Enable(Animator& animator, bool value) const {
  if (!targetPosition) return;
  // A weight of 0 is still written, so a switched-off limb is let go instead of keeping the weight
  // of an earlier pass.
  const float weight = value && active ? 1 : 0;
  animator.IK(goal) = {targetPosition->Position(), targetPosition->Rotation(), weight, weight};
}

void IKController::Describe(Fields<IKController>& fields) {
  fields.Optional("animator", &IKController::animator)
      .Optional("ikActive", &IKController::ikActive)
      .Optional("type", &IKController::type)
      .Optional("elements", &IKController::elements);
}

void IKController::Start() {
  if (!animator) animator = GetComponent<Animator>();
  TakeElements(GetComponentInChildren<IModel>());
  if (!animator) return;
  animator->onIK.Add(this, [this] {
    // Reads the list and ikActive when the pass runs, so a new model or a changed flag takes
    // effect without subscribing again.
    for (const IKElement& element : elements) element.Enable(*animator, ikActive);
  });
}

void IKController::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ModelInstantiated) TakeElements(parameters.Get<IModel>());
  if (message == Message::AnimationRequest &&
      parameters.Get<HandsAnimationType>() == HandsAnimationType::Reload) {
    SetActive(IKGoal::LeftHand, false);
    // Acts on the elements held when the delay ends, which may belong to a model that came during
    // the reload.
    After(3, [this] { SetActive(IKGoal::LeftHand, true); });
  }
}

void IKController::TakeElements(const IModel* model) {
  // Without a model, or with one that has no elements, the earlier elements stay. Otherwise the
  // whole list is replaced by fresh copies, and with it any active flags set here.
  if (model && model->HasIKElements()) elements = model->GetIKByType(type);
}

void IKController::SetActive(IKGoal goal, bool on) {
  for (IKElement& element : elements)
    if (element.goal == goal) element.active = on;
}

}  // namespace Qavo
