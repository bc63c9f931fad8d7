/*
 * Brings a unit back when a Respawn message arrives or PickSpawnPoint is called. Components are
 * reset first, then the object is activated, and only then are the hit points told.
 */
#include "battle/spawns/unit_respawner.h"

#include "battle/combat/hit_points_system.h"
#include "battle/control/net_player.h"

namespace Qavo {

void UnitRespawner::Describe(Fields<UnitRespawner>& fields) {
  fields.Optional("respawnTime", &UnitRespawner::respawnTime)
      .Optional("obstructionRadius", &UnitRespawner::obstructionRadius)
      .Optional("spawnTag", &UnitRespawner::spawnTag);
}

void UnitRespawner::Start() {
  if (auto* hitPoints = dynamic_cast<ISubscriber*>(GetComponent<IHitPointsSystem>()))
    AddSubscriber(hitPoints);
}

void UnitRespawner::Reaction(Message message, const Parameters&) {
  if (message == Message::Respawn) Respawn();
}

// A unit without a net player counts as team 0.
int UnitRespawner::Team() const {
  const auto* player = GetComponent<INetPlayer>();
  return player ? player->TeamID() : 0;
}

void UnitRespawner::Respawn() {
  Log::Warning("{0} Respawn!", Owner()->name);
  for (Component* component : std::vector(Owner()->Components())) {
    // The cast to void gives the start of the whole object, which a Component pointer need not be
    // under multiple inheritance. The operation's offset is counted from there.
    if (const OperationInfo* reset = component->ClassInfo().FindOperation("Reset"))
      reset->invoke(static_cast<std::byte*>(dynamic_cast<void*>(component)) + reset->offset, {});
  }
  Owner()->SetActive(true);
  Event(Message::Respawn, {true});
}

}  // namespace Qavo
