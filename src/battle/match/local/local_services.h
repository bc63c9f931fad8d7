#pragma once

#include "battle/match/match_services.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// The events of a match that has only this device.
class LocalNetEvents : public StaticBehaviour, public INetEventsDispatcher {
 public:
  LocalNetEvents() : StaticBehaviour(Walk::ByPosition) {}
  StaticType ServiceKey() const override { return kKey; }
  // Grants the requests of the prop registries.
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // There is nobody else to tell.
  void RaiseEvent(NetEvent, const Parameters& = {}) override {}
  // To the two ids of PlayerDead it adds the victim's net player and the performer's.
  void RaiseEventAll(NetEvent event, const Parameters& values = {}) override;
};

class LocalTeamManager : public StaticBehaviour, public ITeamManager {
 public:
  static void Describe(Fields<LocalTeamManager>& fields);
  StaticType ServiceKey() const override { return kKey; }

  // White for a team beyond the list.
  Color GetColor(int team) const override {
    return team >= 0 && team < std::ssize(colors) ? colors[team] : Color();
  }

  std::vector<Color> colors;
};

}  // namespace Qavo
