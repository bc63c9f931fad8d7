/*
 * Receives a unit's messages and passes them to one replaceable logic that knows how its model is
 * animated. OnCreated picks the logic and finds the renderer, Start subscribes to the handler
 * beside it, and from then on Reaction sorts messages: movement and aiming go to Move and Aim, the
 * rest mostly through Request. Without a logic all messages are dropped. `dead` and whether the
 * model is seen decide if Aim reaches the logic; Move reaches it in any case.
 */
#include "battle/animation/animator_system_base.h"

#include "battle/animation/animator_logics.h"
#include "battle/control/p_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

void AnimatorSystemBase::Describe(Fields<AnimatorSystemBase>& fields) {
  fields.Optional("animator", &AnimatorSystemBase::animator)
      .Optional("animation", &AnimatorSystemBase::animation)
      .Optional("root", &AnimatorSystemBase::root)
      .Optional("aimingPoint", &AnimatorSystemBase::aimingPoint)
      .Optional("angularSpd", &AnimatorSystemBase::angularSpd)
      .Optional("sleepUnseen", &AnimatorSystemBase::sleepUnseen)
      .Optional("logicType", &AnimatorSystemBase::logicType)
      .Operation("PlayFootStepAudio", &AnimatorSystemBase::PlayFootStepAudio);
}

void AnimatorSystemBase::OnCreated() {
  // The logic is made here, before Start subscribes to anything, so the first message already
  // finds it.
  SetLogicType(logicType);
  renderer = GetComponentInChildren<MeshRenderer>(Inactive::Include);
  // A mesh renderer is preferred; any other kind is the fallback. Inactive children count, so a
  // model hidden at creation is still found.
  if (!renderer) renderer = GetComponentInChildren<Renderer>(Inactive::Include);
}

void AnimatorSystemBase::Start() {
  if (auto* handler = GetComponent<IAnimatorHandler>()) handler->AddSubscriber(this);
  // A controller given through InitSimple wins over one found among the parents, but it has to be
  // given before Start to count here. Only a unit that is ours subscribes to the main camera.
  const IUnitController* unit = pController ? pController.Get() : GetComponentInParents<IUnitController>();
  if (unit && unit->IsMine()) Registry::AddSubscriber(StaticType::MainCamera, this);
}

void AnimatorSystemBase::SetLogicType(AnimatorLogicType type) {
  logicType = type;
  switch (type) {
    case AnimatorLogicType::RifleAnimsetPro: return SetLogic(std::make_unique<AnimatorAnimsetPro>(*this));
    case AnimatorLogicType::ToonSoldiers: return SetLogic(std::make_unique<AnimatorToonSoldiers>(*this));
    case AnimatorLogicType::SimplePack: return SetLogic(std::make_unique<AnimatorSimplePack>(*this));
    case AnimatorLogicType::Animation: return SetLogic(std::make_unique<AnimatorAnimation>(*this));
    // None makes no new logic and leaves one set earlier in place.
    case AnimatorLogicType::None: return;
  }
}

void AnimatorSystemBase::InitSimple(PController* controller) { pController = controller; }

Animator* AnimatorSystemBase::GetAnimator() {
  // Looked up on first use and kept. While there is none, each call searches again, so an animator
  // added later is found.
  if (!animator) animator = GetComponentInChildren<Animator>();
  return animator;
}

// Without a renderer this is false, and the model counts as unseen.
bool AnimatorSystemBase::IsSeen() const { return renderer && renderer->IsVisible(); }

void AnimatorSystemBase::Move(Vec3 direction, float speed) {
  constexpr int kFramesPerLook = 6;
  // With sleepUnseen on, visibility is looked up on every sixth Move and remembered in `asleep`,
  // so a model may take up to six calls to fall asleep or wake. With it off, the counter does not
  // even advance.
  if (sleepUnseen && ++framesMoved % kFramesPerLook == 0) {
    asleep = !IsSeen();
    if (animation) animation->asleep = asleep;
  }
  if (animatorLogic) animatorLogic->Move(direction, speed);
}

void AnimatorSystemBase::Aim(Vec3 aimPoint) {
  // The point is stored even when the logic is not asked to aim.
  point = aimPoint;
  // Uses the remembered `asleep` when sleepUnseen is on and looks afresh otherwise. A dead unit
  // does not aim, so its body is not turned after the fall.
  if (animatorLogic && !dead && (sleepUnseen ? !asleep : IsSeen())) animatorLogic->Aim(point);
}

void AnimatorSystemBase::Reaction(Message message, const Parameters& parameters) {
  // Request dereferences the logic without a check of its own and relies on this return.
  if (!animatorLogic) return;
  switch (message) {
    case Message::WeaponUsed: return animatorLogic->SetWeapon(1);
    case Message::Destroy: return Request(AnimationType::Death, parameters);
    case Message::Movement: return Move(parameters.Get<Vec3>(), parameters.Get<float>());
    case Message::Aiming: return Aim(parameters.Get<Vec3>());
    case Message::Respawn: return Request(AnimationType::Respawn, parameters);
    case Message::AnimationRequest: return Request(parameters.Get<AnimationType>(), parameters);
    default: return;
  }
}

void AnimatorSystemBase::Request(AnimationType type, const Parameters& parameters) {
  IAnimatorLogic& logic = *animatorLogic;
  switch (type) {
    case AnimationType::Aiming: return Aim(parameters.Get<Vec3>());
    case AnimationType::Reload: return logic.Reload(parameters.Get<bool>());
    case AnimationType::Crouch: return logic.Crouch(parameters.Get<bool>());
    case AnimationType::Grenade: return logic.Grenade(Int(parameters));
    case AnimationType::Hit: return logic.Hit();
    case AnimationType::Jump: return logic.Jump(Int(parameters));
    case AnimationType::State: return logic.State(Int(parameters));
    case AnimationType::Shoot: return logic.Shoot(Int(parameters));
    case AnimationType::Climb: return logic.Climb(parameters.Get<bool>(), parameters.Get<float>());
    case AnimationType::Death:
      Log::Info("{} Death", Owner()->name);
      // Stays set until a Respawn request clears it, and holds off Aim all that time.
      dead = true;
      return logic.Death();
    case AnimationType::Respawn:
      Log::Info("{} Respawn", Owner()->name);
      dead = false;
      return logic.Respawn();
    // None, Move and Attack end here without effect; movement comes as its own message instead.
    default: return;
  }
}

}  // namespace Qavo
