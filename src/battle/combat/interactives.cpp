/*
 * Keeps the list of usable objects, highlights the one nearest to the controlled unit and relays
 * uses between reactors and messages. An interactive enters and leaves the list through
 * SetInteractable; unless locked, the container searches the list on each frame and announces a
 * change of the highlighted one. A use goes from the interactive to its reactors and back to
 * UsedReactor, which sends it out; an incoming UsedReactor message runs a reactor by id.
 */
#include "battle/combat/interactives.h"

#include "battle/control/game_manager.h"
#include "core/formats/text_format.h"
#include "core/helpers/scoped_flag.h"

namespace Qavo {

namespace {

std::string Tinted(const IInteractiveBehaviour* interactive, std::string_view style) {
  return FormatString(interactive ? interactive->Name() : "NULL", style);
}

}  // namespace

void InteractiveBehavior::Describe(Fields<InteractiveBehavior>& fields) {
  fields.Optional("highligter", &InteractiveBehavior::highligter)
      .Optional("usePoint", &InteractiveBehavior::usePoint)
      .Optional("interactable", &InteractiveBehavior::interactable);
}

void InteractiveBehavior::Start() {
  if (interactable) SetInteractable(true);
  if (!highligter) highligter = GetComponent<IHighlightableObject>();
}

void InteractiveBehavior::SetInteractable(bool value) {
  interactable = value;
  if (auto* container = Instance<IInteractiveContainer>())
    value ? container->AddInteractive(this) : container->RemoveInteractive(this);
}

void InteractiveBehavior::SetHighlighted(bool value) {
  if (highligter) highligter->SetHighlighted(value);
}

void InteractiveContainer::Describe(Fields<InteractiveContainer>& fields) {
  fields.Optional("interactiveDistance", &InteractiveContainer::interactiveDistance);
}

void InteractiveContainer::Start() {
  Registry::AddSubscriber(StaticType::GameManager, this);
  Registry::AddSubscriber(StaticType::Master, this);
  if (auto* manager = Instance<IGameManager>()) SetController(manager->CurrentTransform());
  AddSubscriber(Instance(StaticType::Master));
}

void InteractiveContainer::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Choose) SetController(parameters.Get<SceneObject>());
  if (message != Message::UsedReactor) return;
  if (const auto found = reactors.find(Int(parameters)); found != reactors.end() && found->second) {
    // Use can come back through Finish to UsedReactor; the flag keeps that call from sending the
    // use out again. For the message [3, 7], reactor 3 runs for player 7 and its report goes no
    // further.
    const ScopedFlag flag(replaying);
    found->second->Use(parameters.Get<int>(1));
  }
}

void InteractiveContainer::OnFrame() {
  if (!lockCurrent && controller) SetNewHighlighted(GetNear(controller->Position()));
}

void InteractiveContainer::SetController(SceneObject* unit) {
  if (unit) controller = unit;
}

IInteractiveBehaviour* InteractiveContainer::GetNear(Vec3 point) const {
  IInteractiveBehaviour* nearest = nullptr;
  // The limit itself counts as near: with 4, distances of 5, 3 and 3 drop the first, take the
  // second and keep it over the third.
  float least = interactiveDistance;
  for (IInteractiveBehaviour* interactive : interactives) {
    const float distance = glm::distance(interactive->Transform()->Position(), point);
    if (distance > least || (nearest && distance == least)) continue;
    nearest = interactive;
    least = distance;
  }
  return nearest;
}

void InteractiveContainer::SetNewHighlighted(IInteractiveBehaviour* interactive) {
  // OnFrame comes here with the same object frame after frame; without this return each would log
  // and send again.
  if (interactive == current) return;
  Log::Info("Set New: [{0}] was: [{1}]", Tinted(interactive, "color:green"), Tinted(current, "color:yellow"));
  if (current) current->SetHighlighted(false);
  current = interactive;
  if (!current) return Event(Message::SetCurrentInteract);
  current->SetHighlighted(true);
  Event(Message::SetCurrentInteract, {current->Transform()});
}

void InteractiveContainer::AddInteractive(IInteractiveBehaviour* interactive) {
  if (std::ranges::count(interactives, interactive, &Handle<IInteractiveBehaviour>::Get)) return;
  interactives.emplace_back(interactive);
  Log::Info("Add interactive: [{0}] now: [{1}]", Tinted(interactive, "color:green"),
            FormatString(std::to_string(interactives.size()), "color:white"));
}

void InteractiveContainer::RemoveInteractive(IInteractiveBehaviour* interactive) {
  // Goes first, so that the highlight is switched off and listeners get the empty
  // SetCurrentInteract; a later frame may choose another from what is left.
  if (interactive == current) SetNewHighlighted(nullptr);
  if (std::erase_if(interactives,
                    [interactive](IInteractiveBehaviour* listed) { return listed == interactive; }))
    Log::Info("Remove interactive: [{0}] now: [{1}]", Tinted(interactive, "color:green"),
              FormatString(std::to_string(interactives.size()), "color:white"));
}

void InteractiveContainer::AddReactor(IInteractiveReactor* reactor) {
  // Ids count up from 0 in order of registration and are not reused, so a use from another device
  // finds its counterpart only if both add their reactors in the same order.
  reactor->id = ++lastInteractiveId;
  reactors[reactor->id] = reactor;
}

void InteractiveContainer::UsedReactor(int id, int playerId) {
  if (!replaying) Event(Message::UsedReactor, {id, playerId});
}

}  // namespace Qavo
