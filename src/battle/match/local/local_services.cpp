/*
 * Plays the network's part for a single device: a prop's request goes straight back out as the
 * matching received event, and a raised event goes to this object's own subscribers.
 */
#include "battle/match/local/local_services.h"

#include "battle/control/net_player.h"

namespace Qavo {

void LocalNetEvents::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::DestroyObjectRequest) Event(Message::DestroyObjectReceive, parameters);
  if (message == Message::FracturedRequest) Event(Message::FracturedReceive, parameters);
}

void LocalNetEvents::RaiseEventAll(NetEvent event, const Parameters& values) {
  Parameters parameters{event};
  parameters.Append(values);
  const auto* master = Instance<IMaster>();
  // The first value is the victim's id, the second the performer's. An unknown victim adds no
  // players; an unknown performer is appended as null.
  INetPlayer* victim =
      event == NetEvent::PlayerDead && master ? master->GetPlayerByOwnerID(Int(values)) : nullptr;
  if (victim) parameters.Append({victim, master->GetPlayerByOwnerID(values.Get<int>(1))});
  Event(Message::NetMessageReceive, parameters);
}

void LocalTeamManager::Describe(Fields<LocalTeamManager>& fields) {
  fields.Required("colors", &LocalTeamManager::colors);
}

}  // namespace Qavo
