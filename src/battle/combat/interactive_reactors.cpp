/*
 * Runs what follows when a player uses an interactive. At start a reactor registers with the
 * container, which gives it an id, and subscribes to its interactive; a Use message then reaches
 * the virtual Use, which does the work and reports through Finish. The container may also call Use
 * directly, to repeat a use announced by message.
 */
#include "battle/combat/interactive_reactors.h"

#include "battle/combat/pick_ups.h"
#include "battle/control/game_manager.h"
#include "core/formats/text_format.h"
#include "engine/animation/animator.h"
#include "ui/hub.h"

namespace Qavo {

void InteractiveReactor::Describe(Fields<InteractiveReactor>& fields) {
  fields.Optional("animator", &InteractiveReactor::animator)
      .Optional("parameter", &InteractiveReactor::parameter)
      .Optional("interactive", &InteractiveReactor::interactive)
      .Optional("oneTime", &InteractiveReactor::oneTime);
}

void InteractiveReactor::Start() {
  if (!interactive) interactive = GetComponent<IInteractiveBehaviour>();
  if (auto* container = Instance<IInteractiveContainer>()) container->AddReactor(this);
  if (interactive) interactive->AddSubscriber(this);
}

void InteractiveReactor::OnDestroyed() {
  if (auto* container = Instance<IInteractiveContainer>()) container->RemoveReactor(this);
}

void InteractiveReactor::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Use) Use(Int(parameters));
}

void InteractiveReactor::Use(int playerId) {
  if (animator) animator->SetInteger(parameter, 1);
  Finish(playerId, oneTime);
}

void InteractiveReactor::Finish(int playerId, bool spent) {
  auto* container = Instance<IInteractiveContainer>();
  if (!container) return;
  if (spent) {
    container->RemoveInteractive(interactive);
    // RemoveReactor erases the map entry but leaves `id` on the reactor, so the report below can
    // still name it.
    container->RemoveReactor(this);
  }
  container->UsedReactor(id, playerId);
}

void InteractiveReactorSetPage::Describe(Fields<InteractiveReactorSetPage>& fields) {
  fields.Base<InteractiveReactor>().Optional("page", &InteractiveReactorSetPage::page);
}

void InteractiveReactorSetPage::Use(int playerId) {
  InteractiveReactor::Use(playerId);
  Hub::RequestPage(page);
}

void InteractiveReactorWeapon::Use(int playerId) {
  Log::Info("[{0}] use!", FormatString(Name(), "color:green"));
  auto* manager = Instance<IGameManager>();
  auto* pickUpItem = GetComponent<IPickUpItem>();
  // The base Use is not called, so `oneTime` and the animator play no part: a pick-up that is
  // taken spends the reactor, and a refused one stays registered for another try.
  if (!pickUpItem || pickUpItem->Interact(manager ? manager->Current() : nullptr)) Finish(playerId, true);
}

}  // namespace Qavo
