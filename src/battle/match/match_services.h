#pragma once

#include "battle/combat/damage.h"
#include "battle/match/match_types.h"
#include "core/registry/static_type.h"

// What the battle framework asks of a match's transport. match/local has a version for one device.

namespace Qavo {

class IHitPointsSystem;
class INetPlayer;

// Events reach a device's subscribers as NetMessageReceive [NetEvent, values...].
class INetEventsDispatcher {
 public:
  static constexpr StaticType kKey = StaticType::NetEventsDispatcher;
  virtual ~INetEventsDispatcher() = default;

  // To the other devices.
  virtual void RaiseEvent(NetEvent event, const Parameters& values = {}) = 0;
  // To all, this one included.
  virtual void RaiseEventAll(NetEvent event, const Parameters& values = {}) = 0;
};

// The room of a match. Send it Disconnect to leave.
class IConnector {
 public:
  static constexpr StaticType kKey = StaticType::Connector;
  virtual ~IConnector() = default;

  // Whether this device leads the match.
  virtual bool IsMaster() const = 0;
  virtual int MaxPlayersCount() const = 0;
  // Bots count from when they are announced.
  virtual int PlayersCount() const = 0;
  // Call after announcing a bot.
  virtual void CheckOnStart() = 0;
  // A unit in the smaller team, with a controller, a ColliderInfo and a NetObjectsDisabler; null when none
  // can be made. An empty weapon id leaves the choice to the connector.
  virtual SceneObject* SpawnWithTeam(bool ai, const std::string& weaponId) = 0;
};

// The referee. It sends GamePhase [int], Timer [float seconds, int phase], the player's StatisticUpdate, and
// once a match Result [true, BattleResult, ResultContext].
class IMaster {
 public:
  static constexpr StaticType kKey = StaticType::Master;
  virtual ~IMaster() = default;

  // The player's.
  virtual int Team() const = 0;
  virtual bool TeamDamage() const = 0;
  virtual INetPlayer* GetPlayerByOwnerID(int ownerId) const = 0;
  virtual void RemoveHPSystem(IHitPointsSystem* hpSystem) = 0;
  virtual void Damage(int performerId, int targetId, float damage, ColliderType colliderType) = 0;
};

class ITeamManager {
 public:
  static constexpr StaticType kKey = StaticType::TeamManager;
  virtual ~ITeamManager() = default;

  virtual Color GetColor(int team) const = 0;
};

}  // namespace Qavo
