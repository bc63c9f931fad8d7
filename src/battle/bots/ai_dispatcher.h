#pragma once

#include "core/registry/static_behaviour.h"
#include "engine/prelude.h"

namespace Qavo {

class AI;
class ColliderInfo;
class Data;

// Decides how many bots join a match, and brings them in.
class IAIDispacther {
 public:
  static constexpr StaticType kKey = StaticType::AIDispatcher;
  virtual ~IAIDispacther() = default;

  virtual int CurrentBots() const = 0;
  virtual void SetBot(ColliderInfo* /*bot*/, int /*team*/, Data* /*data*/) {}
  virtual void SpawnBots(Vec3 /*position*/, int /*count*/) {}
  virtual void RemoveBot() {}
  // A follower has changed hands; -1 is nobody's.
  virtual void SetOwner(int /*oldTeam*/, int /*newTeam*/, AI* /*bot*/) {}

  std::vector<std::string> nicks;
};

// Listens to the connector and does nothing.
class AIDispatcherBase : public StaticBehaviour, public IAIDispacther {
 public:
  StaticType ServiceKey() const override { return kKey; }
  int CurrentBots() const override { return currentBots; }

  int currentBots = 0;

 protected:
  void Start() override { Registry::AddSubscriber(StaticType::Connector, this); }
};

}  // namespace Qavo
