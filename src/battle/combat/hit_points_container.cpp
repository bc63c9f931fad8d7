/*
 * Sends damage and respawns out as network events, and applies the ones that arrive to the unit
 * with the same view id. Units enter themselves in the dictionary, and Reaction looks them up
 * there for each event received.
 */
#include "battle/combat/hit_points_container.h"

#include "battle/combat/hit_points_system.h"
#include "battle/match/match_services.h"
#include "core/formats/text_format.h"

namespace Qavo {

void HitPointsContainer::Start() { Registry::AddSubscriber(StaticType::NetEventsDispatcher, this); }

// A later unit with the same view id replaces the earlier one.
void HitPointsContainer::Register(HitPointsSystem* hpSystem) { dictionary[hpSystem->ViewID()] = hpSystem; }

void HitPointsContainer::UnRegister(HitPointsSystem* hpSystem) { dictionary.erase(hpSystem->ViewID()); }

// Reaction reads the values back by type and by their place among values of that type, so the
// order of the three ints must match there.
void HitPointsContainer::Damage(int viewId, float damage, int performerId, ColliderType colliderType) {
  if (auto* events = Instance<INetEventsDispatcher>())
    events->RaiseEvent(NetEvent::Damage, {viewId, damage, performerId, static_cast<int>(colliderType)});
}

void HitPointsContainer::Respawn(int viewId, Vec3 position, Quat rotation) {
  if (auto* events = Instance<INetEventsDispatcher>())
    events->RaiseEvent(NetEvent::Respawn, {viewId, position, rotation});
}

HitPointsSystem* HitPointsContainer::Find(int viewId) const {
  // An entry whose unit is gone counts as not found.
  if (const auto found = dictionary.find(viewId); found != dictionary.end() && found->second)
    return found->second;
  Log::Error("Hp system '{0}' is not found", viewId);
  return nullptr;
}

void HitPointsContainer::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::NetMessageReceive) return;
  switch (parameters.Get<NetEvent>()) {
    case NetEvent::Damage:
      Log::Error("Damage receive!{}", ToStringDebug(parameters));
      // The Receive forms are used because Damage and Respawn on the unit would send the event out
      // again.
      if (HitPointsSystem* unit = Find(Int(parameters)))
        unit->DamageReceive(parameters.Get<int>(1), static_cast<ColliderType>(parameters.Get<int>(2)),
                            parameters.Get<float>());
      break;
    case NetEvent::PlayerDead: Log::Error("PlayerDead receive!{}", ToStringDebug(parameters)); break;
    case NetEvent::Respawn:
      Log::Error("Respawn receive!{}", ToStringDebug(parameters));
      if (HitPointsSystem* unit = Find(Int(parameters)))
        unit->RespawnReceive(parameters.Get<Vec3>(), parameters.Get<Quat>());
      break;
    default: break;
  }
}

}  // namespace Qavo
