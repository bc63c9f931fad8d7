/*
 * Gives pick-ups to whoever touches them or is handed them. A touch goes through OnTriggerEnter, a
 * use through Interact with force; both end in the virtual InteractWith, whose answer says whether
 * the pick-up was taken. After a successful touch the base announces it and can switch off the
 * collider or the object. A weapon goes to the toucher's weapon switcher, and a bonus becomes an
 * impact on a matching buff interactor. A dropped item's ItemDropped message makes its pick-up
 * available again.
 */
#include "battle/combat/pick_ups.h"

#include "battle/combat/interactives.h"
#include "battle/combat/inventory.h"
#include "battle/combat/pick_up_storage.h"
#include "battle/control/unit_controller.h"
#include "battle/effects/effect_settings.h"
#include "battle/weapons/weapon_types.h"
#include "core/formats/text_format.h"
#include "core/registry/scene_helpers.h"
#include "engine/physics3d/physics.h"
#include "services/sounds/sound_settings.h"

namespace Qavo {

void PickUpBase::Describe(Fields<PickUpBase>& fields) {
  fields.Optional("collider", &PickUpBase::collider)
      .Optional("disableColliderAfterInteract", &PickUpBase::disableColliderAfterInteract)
      .Optional("setActiveAfterInteract", &PickUpBase::setActiveAfterInteract);
}

void PickUpBase::Start() { Connect(); }

void PickUpBase::Connect() {
  for (IPickUpSubscriber* subscriber : Owner()->GetComponentsInChildren<IPickUpSubscriber>())
    AddSubscriber(subscriber);
  // Inventory items are such senders; this is how ItemDropped gets to Reaction.
  for (IPickUpSender* sender : Owner()->GetComponentsInChildren<IPickUpSender>()) sender->AddSubscriber(this);
  if (auto* sounds = dynamic_cast<ISubscriber*>(GetComponentInChildren<ISoundSettings>()))
    AddSubscriber(sounds);
  AddSubscriberFromChildren<IEffectSettings>(this, this);
}

void PickUpBase::Reaction(Message message, const Parameters&) {
  if (message == Message::ItemDropped) Enable(true);
}

bool PickUpBase::Interact(IUnitController* unit) {
  Collider* toucher = unit ? unit->Transform()->GetComponentInChildren<Collider>() : nullptr;
  // Only the answer is passed on: the announcements and the switching off in OnTriggerEnter do not
  // happen on this path.
  return toucher && InteractWith(*toucher, true);
}

void PickUpBase::OnTriggerEnter(Collider& other) {
  if (!collider) collider = GetComponent<Collider>();
  // Two touches can come in one step; the first may have taken it.
  if (!Owner()->Active() || (collider && !collider->Enabled()) || !InteractWith(other, false)) return;
  Event(Message::PickedUp);
  Event(Message::EffectRequest, {EffectTarget::PickUp});
  if (auto* sounds = GetComponentInChildren<ISoundSettings>()) sounds->Play(EffectTarget::PickUp);
  // Either switch makes the check above turn away the next touch; with neither, the pick-up can be
  // taken again.
  if (disableColliderAfterInteract && collider) collider->SetEnabled(false);
  if (setActiveAfterInteract) Owner()->SetActive(false);
}

void PickUpBase::Enable(bool value) {
  Log::Info("[{0}] enable Pick Up: [{1}]", FormatString(Owner()->name, "color:green"),
            FormatString(ToText(value), "color:white"));
  // A weapon that is handed over as soon as it is made may be dropped again before it starts.
  if (!HasStarted()) Connect();
  if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = !value;
  for (Collider* part : Owner()->GetComponentsInChildren<Collider>()) part->SetEnabled(value);
  // Active for `false` too: a held item loses its free physics, its colliders and its use, but
  // stays in the scene.
  Owner()->SetActive(true);
  if (auto* interactive = GetComponent<IInteractiveBehaviour>()) interactive->SetInteractable(value);
}

bool PickUpWeapon::InteractWith(Collider& toucher, bool force) {
  // Looked for on the collider's own object alone, so a unit's switcher must sit beside the
  // collider that Interact finds.
  auto* switcher = toucher.GetComponent<IWeaponSwitcher>();
  if (!switcher) return false;
  Log::Info("[{0}] Interact: [{1}], Force: [{2}]", FormatString(Owner()->name, "color:green"),
            FormatString(toucher.Owner()->name, "color:cyan"), FormatString(ToText(force), "color:white"));
  return switcher->GetWeapon(Owner(), force);
}

void PickUpBonus::Describe(Fields<PickUpBonus>& fields) {
  fields.Base<PickUpBase>()
      .Optional("type", &PickUpBonus::type)
      .Optional("interactorType", &PickUpBonus::interactorType)
      .Optional("timer", &PickUpBonus::timer)
      .Optional("count", &PickUpBonus::count);
}

void PickUpBonus::Start() {
  PickUpBase::Start();
  setActiveAfterInteract = true;
  auto* storage = Instance<IPickUpStorage>();
  // The stored settings, found by the object's name, are asked for only when no type was set;
  // `timer` and `count` come from the bonus itself in either case.
  const Shared<PickUpSettings> stored =
      type == ImpactType::None && storage ? storage->GetSettings(Owner()->name) : nullptr;
  if (!stored) return;
  type = stored->type;
  interactorType = stored->interactor;
  if (auto* container = GetComponent<ISettingsContainer>()) container->SetSettings(stored->settings);
}

bool PickUpBonus::InteractWith(Collider& toucher, bool) {
  const auto* container = GetComponent<ISettingsContainer>();
  const auto interactors = toucher.Owner()->GetComponentsInChildren<IBuffInteractor>();
  const auto interactor = std::ranges::find(interactors, interactorType, &IBuffInteractor::Type);
  if (!container || interactor == interactors.end()) return false;
  const Shared<Impact> impact = ImpactFactory::CreateImpact({type, container->GetSettings(), timer, count});
  if (impact) (*interactor)->Interact(*impact);
  // Without an impact the answer is false, so OnTriggerEnter stops there and the bonus stays in
  // place for another touch.
  return impact != nullptr;
}

}  // namespace Qavo
