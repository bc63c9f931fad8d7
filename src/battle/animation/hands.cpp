/*
 * Drives first-person hands and the weapon parts that they handle. A new weapon model brings its
 * animator controller and offsets to the hands; afterwards the events of the reload clips arrive
 * at the events component, which forwards each to a step that moves the cage, the bolt or the
 * whole weapon between hand points and weapon. The end of a reload restores everything and reports
 * back. Two simpler kinds of hands stand apart: one shows itself around a weapon's use, the other
 * blends random clips by type.
 */
#include "battle/animation/hands.h"

#include "battle/models/model.h"
#include "core/helpers/random_helpers.h"
#include "core/registry/scene_helpers.h"
#include "engine/animation/clip_player.h"
#include "engine/physics3d/rigidbody.h"

namespace Qavo {
namespace {

// Copies position and rotation but not scale.
void MoveOnto(SceneObject& point, const SceneObject& part) {
  point.SetPosition(part.Position());
  point.SetRotation(part.Rotation());
}

}  // namespace

void HandsController::Describe(Fields<HandsController>& fields) {
  fields.Required("point", &HandsController::point).Optional("path", &HandsController::path);
}

// The hands take the layer of their point, whatever layer the template has.
void HandsController::Start() { SetLayer(Instantiate(Resources::LoadTemplate(path), point), point->Layer()); }

void HandsAnimator::Describe(Fields<HandsAnimator>& fields) {
  fields.Optional("animator", &HandsAnimator::animator)
      .Optional("model", &HandsAnimator::model)
      .Optional("cagePoint", &HandsAnimator::cagePoint)
      .Optional("boltPoint", &HandsAnimator::boltPoint)
      .Optional("rightPoint", &HandsAnimator::rightPoint)
      .Optional("leftPoint", &HandsAnimator::leftPoint);
}

void HandsAnimator::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::AnimationRequest) Play(parameters.Get<HandsAnimationType>());
  if (message != Message::ModelInstantiated) return;
  // Replaced before the checks below, so a weapon without a controller still becomes the one that
  // the reload steps act on, while the animator and the model's offsets stay as they were.
  weaponModel = parameters.Get<ModelWeapon>();
  if (!weaponModel || !weaponModel->controller) return;
  if (animator) animator->SetController(weaponModel->controller);
  if (!model) return;
  model->SetLocalPosition(weaponModel->parentPosition);
  model->SetLocalEuler(weaponModel->parentEulerAngles);
}

void HandsAnimator::Play(HandsAnimationType type) {
  // The trigger is the enumerator's own name, so renaming a HandsAnimationType value also means
  // renaming the trigger in the controllers.
  if (animator) animator->SetTrigger(NameOf(type));
}

// Gives null for a missing weapon, an empty slot, or a module with no current transform. One null
// check therefore covers all three, and callers may then dereference currentTransform.
Module* HandsAnimator::Part(ModuleSlot slot) const {
  Module* part = weaponModel ? weaponModel->GetModule(slot) : nullptr;
  return part && part->currentTransform ? part : nullptr;
}

void HandsAnimator::PutBack(ModuleSlot slot) {
  // No point is passed here, unlike in GetCage and GetBolt, which name the hand's point.
  if (Module* part = Part(slot)) part->PutIntoPoint();
}

void HandsAnimator::GetCage() {
  Module* cage = Part(ModuleSlot::Cage);
  if (!cage || !cagePoint) return;
  // The hand's point must be settled before the cage goes into it. A pattern has the last word and
  // overrides the pose copied from the cage; with neither flag nor pattern, the point stays where
  // it was.
  if (cage->movePointToModule) MoveOnto(*cagePoint, *cage->currentTransform);
  if (const SceneObject* pattern = cage->handPointPattern) {
    cagePoint->SetLocalPosition(pattern->LocalPosition());
    cagePoint->SetLocalRotation(pattern->LocalRotation());
  }
  cage->PutIntoPoint(cagePoint);
}

void HandsAnimator::DropCage() {
  // The body hands the cage over to physics. Getting an existing one first means that a repeated
  // event does not add a second.
  if (Module* cage = Part(ModuleSlot::Cage)) cage->currentTransform->GetOrAddComponent<Rigidbody>();
}

void HandsAnimator::GetBolt() {
  Module* bolt = Part(ModuleSlot::Bolt);
  if (!bolt || !boltPoint) return;
  // The point goes to the bolt before the bolt goes to the point, so that the grip begins where
  // the bolt is now.
  MoveOnto(*boltPoint, *bolt->currentTransform);
  bolt->PutIntoPoint(boltPoint);
}

void HandsAnimator::ToLeftHand() {
  // Moves the whole weapon, with the parts still attached to it; EndReload brings it back to the
  // right hand.
  if (weaponModel && leftPoint) weaponModel->Owner()->SetParent(leftPoint);
}

void HandsAnimator::PlayWeaponAnimation(const std::string& trigger) {
  // This is the weapon's own animator, not the one that moves the hands.
  if (Animator* own = weaponModel ? weaponModel->GetAnimator() : nullptr) own->SetTrigger(trigger);
}

void HandsAnimator::EndReload() {
  // Sent before any check, so the reload is reported as over even when there is no weapon. After
  // that the bolt and the cage are put back whether or not the clip has already done so, which
  // also covers a clip that skipped those events.
  Event(Message::AnimationResponse, {AnimationType::Reload});
  if (weaponModel && rightPoint) weaponModel->SetParent(rightPoint, ModelPointType::FirstPerson);
  SetBolt();
  SetCage();
}

void HandsAnimatorEvents::Describe(Fields<HandsAnimatorEvents>& fields) {
  fields.Optional("handsAnimator", &HandsAnimatorEvents::handsAnimator)
      .Operation("GetCage", &HandsAnimatorEvents::GetCage)
      .Operation("SetCage", &HandsAnimatorEvents::SetCage)
      .Operation("DropCage", &HandsAnimatorEvents::DropCage)
      .Operation("GetBolt", &HandsAnimatorEvents::GetBolt)
      .Operation("SetBolt", &HandsAnimatorEvents::SetBolt)
      .Operation("ToLeftHand", &HandsAnimatorEvents::ToLeftHand)
      .Operation("StartReload", &HandsAnimatorEvents::StartReload)
      .Operation("EndReload", &HandsAnimatorEvents::EndReload)
      .Operation("PlayWeaponAnimation", &HandsAnimatorEvents::PlayWeaponAnimation);
}

void HandsAnimatorEvents::Forward(void (HandsAnimator::*step)(), std::string_view note) {
  if (!handsAnimator) return;
  // The note is formatted at run time with the owner's name as its one argument, so it may use no
  // placeholder but {0}.
  if (!note.empty()) Log::Info(fmt::runtime(note), Owner()->name);
  // StartReload passes a null step: it logs and does nothing else.
  if (step) (handsAnimator.Get()->*step)();
}

void HandsAnimatorEvents::PlayWeaponAnimation(const std::string& trigger) {
  if (!handsAnimator) return;
  Log::Info("PlayWeaponAnimation: {0}", trigger);
  handsAnimator->PlayWeaponAnimation(trigger);
}

void AnimatorHands::Describe(Fields<AnimatorHands>& fields) {
  fields.Required("animator", &AnimatorHands::animator)
      .Optional("idleDelay", &AnimatorHands::idleDelay)
      .Optional("deactivationDelay", &AnimatorHands::deactivationDelay)
      .Operation("OnMessageFromAnimation", &AnimatorHands::OnMessageFromAnimation);
}

void AnimatorHands::Reaction(Message message, const Parameters&) {
  if (message == Message::WeaponPrepared) {
    Owner()->SetActive(true);
    animator->SetInteger("State", 1);
  } else if (message == Message::WeaponUsed) {
    animator->SetInteger("State", 2);
    StartRoutine(PutAway());
  }
}

// With the default delays State returns to 0 half a second after use, and the object is hidden
// after one second. OnMessageFromAnimation can hide it sooner.
Routine AnimatorHands::PutAway() {
  co_await Seconds(idleDelay);
  animator->SetInteger("State", 0);
  co_await Seconds(deactivationDelay);
  Owner()->SetActive(false);
}

void AnimationClips::Describe(Fields<AnimationClips>& fields) {
  fields.Optional("layer", &AnimationClips::layer)
      .Required("type", &AnimationClips::type)
      .Optional("clips", &AnimationClips::clips);
}

void HandsAnimation::Describe(Fields<HandsAnimation>& fields) {
  fields.Optional("animation", &HandsAnimation::animation).Optional("clips", &HandsAnimation::clips);
}

void HandsAnimation::Init() { animation = GetComponent<ClipPlayer>(); }

void HandsAnimation::Start() {
  // A player given through the fields is kept; only an empty one is looked up on the object.
  if (!animation) Init();
  if (!animation) return;
  // Layers are set for all clips before the first of them is blended in.
  for (const AnimationClips& group : clips)
    for (const std::string& clip : group.clips) animation->SetLayer(clip, group.layer);
  TryPlayAnimation(HandsAnimationType::Idle);
}

void HandsAnimation::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::AnimationRequest) return;
  // The type is copied into the callback because the parameters are only a reference, which need
  // not outlive this call.
  After(0.25, [this, type = parameters.Get<HandsAnimationType>()] { TryPlayAnimation(type); });
}

void HandsAnimation::TryPlayAnimation(HandsAnimationType type) {
  // Only the first group of a type is used, so alternatives belong together in one group's clips.
  const auto group = std::ranges::find(clips, type, &AnimationClips::type);
  if (animation && group != clips.end()) animation->Blend(RandomElement(group->clips), 1, 0.3f);
}

}  // namespace Qavo
