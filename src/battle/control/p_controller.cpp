/*
 * Connects a unit to a source of input or an AI, and turns the resulting axis into forces on its
 * rigidbody. Taking control subscribes the unit and its weapons to the input service and makes the
 * unit current; losing it clears the axis and the sender. Messages change the control state and
 * the axis, frames run the AI and the target search, and Move applies the movement. Speed is
 * looked up from the settings and must be set before movement is calculated.
 */
#include "battle/control/p_controller.h"

#include "battle/animation/animator_system_base.h"
#include "battle/bots/ai.h"
#include "battle/combat/collider_info.h"
#include "battle/combat/interactives.h"
#include "battle/control/game_manager.h"
#include "battle/weapons/weapon_types.h"
#include "core/formats/text_format.h"
#include "engine/physics3d/rigidbody.h"

namespace Qavo {

void PController::Describe(Fields<PController>& fields) {
  fields.Base<UnitController>()
      .Optional("controlType", &PController::controlType)
      .Optional("rigidbody", &PController::rigidbody)
      .Optional("interactive", &PController::interactive)
      .Optional("findNear", &PController::findNear)
      .Optional("canStop", &PController::canStop);
}

void PController::OnCreated() {
  if (interactive) interactive->AddSubscriber(this);
  position = Owner()->Position();
  // Games set speeds on units that they have only just made.
  if (const auto* settings = GetComponent<SettingsContainer>())
    speed = settings->GetSetting(SettingName::Speed);
  if (ai) ai->OnCreated();
}

void PController::Start() {
  // Looks again because OnCreated leaves the speed unset if the object had no settings container
  // by then.
  speed = GetSettingsContainer()->GetSetting(SettingName::Speed);
  ListenToHitPoints();
  if (ai) ai->Start();
  if (rigidbody && isMine) SetControlled(true);
}

void PController::OnDestroyed() {
  ResetSender();
  // The member is already null while the brain shuts down, and the local copy keeps the brain
  // alive until it has finished.
  if (const Shared<IAI> brain = std::exchange(ai, nullptr)) brain->OnDestroyed();
}

void PController::OnFrame() {
  position = Owner()->Position();
  // Counts only frames with an AI, and thinks on each one that is a multiple of kFramesPerThought.
  if (ai && ++frame % kFramesPerThought == 0) Think();
  if (findNear) FindTarget();
}

void PController::Think() {
  // The copy keeps the brain alive through Update() even if the unit lets go of it meanwhile.
  if (const Shared<IAI> brain = ai) brain->Update();
}

void PController::FindTarget() {
  const auto* manager = Instance<IGameManager>();
  if (!manager) return;
  IUnitController* found = manager->GetAngleTech(this);
  // The flag catches a target that has been destroyed: its handle reads null and equals a null
  // result, but hasTarget is still true, so the loss is announced once.
  if (found == target && hasTarget == (found != nullptr)) return;
  target = found;
  hasTarget = found != nullptr;
  Event(Message::Targetting, {found ? found->Transform() : nullptr});
}

void PController::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::Axis:
      if (const Value* values = parameters.Find<AxisValues>()) ReadAxes(*values->Peek<AxisValues>());
      break;
    case Message::Destroy: SetControlled(false); break;
    case Message::Aiming:
      TurnTowards(*Owner(), parameters.Get<Vec3>() - Owner()->Position(), 5);
      Event(message, parameters);
      break;
    // A Use message that carries a PController takes control; one without it gives control up.
    case Message::Use: SetControlled(parameters.Has<PController>()); break;
    case Message::Respawn:
      if (isMine) SetControlled(true);
      break;
    default: break;
  }
}

void PController::ReadAxes(const AxisValues& values) {
  const float x = AxisValue(values, Axis::Horizontal).value_or(0);
  const float z = AxisValue(values, Axis::Vertical).value_or(0);
  // When canStop is false, a centred stick is ignored and the unit keeps its last direction. An
  // axis absent from the message counts as 0.
  if (canStop || x != 0 || z != 0) SetAxis(x, z);
}

std::string PController::Name() const { return NetPlayer() ? NetPlayer()->NickName() : Owner()->name; }

int PController::Team() const { return NetPlayer() ? NetPlayer()->TeamID() : 0; }

void PController::SetTeam(int team) {
  if (NetPlayer()) NetPlayer()->SetTeamID(team);
}

INetPlayer* PController::NetPlayer() const {
  if (!netPlayer) netPlayer = GetComponent<INetPlayer>();
  return netPlayer;
}

ColliderInfo* PController::GetColliderInfo() const { return GetComponent<ColliderInfo>(); }

Rigidbody* PController::GetRigidbody() {
  if (!rigidbody) rigidbody = Owner()->GetOrAddComponent<Rigidbody>();
  return rigidbody;
}

AnimatorSystemBase* PController::GetAnimatorSystem() {
  // Cached only once a model exists, so calls made before that return null and later ones try
  // again.
  if (animatorSystem) return animatorSystem;
  SceneObject* model = GetModel();
  if (!model) return nullptr;
  animatorSystem = model->GetOrAddComponent<AnimatorSystemBase>();
  animatorSystem->pController = this;
  return animatorSystem;
}

void PController::AddSubscriberToWeapons(ISubscriber* subscriber) {
  for (auto* weapon : Owner()->GetComponentsInChildren<IWeaponBehaviour>())
    weapon->AddSubscriberToWeapon(subscriber);
}

void PController::SetControlled(bool value) {
  if (!value) return ResetSender();
  SetSender(Instance(StaticType::Input));
  BecomeCurrent();
}

void PController::SetSender(ISender* newSender) {
  // A missing input service leaves the present sender as it was.
  if (!newSender) return Log::Error("{} sender is null!", Owner()->name);
  sender = newSender;
  sender->AddSubscriber(this);
  // Inactive weapons are included, so one that is switched on later already hears the input.
  for (auto* weapon : Owner()->GetComponentsInChildren<IWeaponBehaviour>(Inactive::Include)) {
    sender->AddSubscriber(weapon);
    Registry::AddSubscriber(StaticType::UI, weapon);
  }
  ColoredDebug::Log(fmt::format("[{}] set sender: {}", Owner()->name, sender->Description()),
                    std::vector<std::string>{"yellow", "orange"});
}

void PController::ResetSender() {
  // Makes a second release, such as destruction after a Destroy message, do nothing.
  if (!sender) return;
  // Otherwise the unit would go on moving by the last stick position.
  axis = Vec3(0);
  sender->RemoveSubscriber(this);
  for (auto* weapon : Owner()->GetComponentsInChildren<IWeaponBehaviour>()) {
    sender->RemoveSubscriber(weapon);
    Registry::RemoveSubscriber(StaticType::UI, weapon);
  }
  // Cleared last, since the loop above still needs it.
  sender = nullptr;
}

void PController::CalculateMovement() {
  Vec3 direction = axis;
  if (isMine) {
    // Forward on the stick is forward on the screen.
    const SceneObject* view = mainCamera ? mainCamera->Transform() : nullptr;
    // Only the camera's yaw counts, so its pitch doesn't alter the direction: at a yaw of 90,
    // forward (0, 0, 1) becomes (1, 0, 0). For units that aren't ours the axis is used as a world
    // direction without normalizing, so a length of 0.5 gives half speed.
    direction = AngleAxis(view ? view->WorldEuler().y : 0, kUp) * Normalized(axis);
  }
  movement = Flat(direction) * speed->current;
}

void PController::Move(float deltaTime) {
  CalculateMovement();
  // VelocityChange ignores mass: a movement of 250 over a step of 0.02 adds 5 to the velocity,
  // whatever the body weighs.
  GetRigidbody()->AddForce(movement * deltaTime, ForceMode::VelocityChange);
  CalculateVelocity();
}

}  // namespace Qavo
