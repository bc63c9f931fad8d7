#pragma once

#include "core/registry/static_behaviour.h"

namespace Qavo {

// A service that has work to do once the player's data is there.
class ProfileService : public StaticBehaviour {
 public:
  void Reaction(Message message, const Parameters& = {}) override {
    if (message == Message::ProfileLoaded) OnProfileLoaded();
  }

 protected:
  virtual void OnProfileLoaded() = 0;

  void Start() override { Registry::AddSubscriber(StaticType::ProfileCommon, this); }
  void OnDestroyed() override {
    StaticBehaviour::OnDestroyed();
    Registry::RemoveSubscriber(StaticType::ProfileCommon, this);
  }
};

}  // namespace Qavo
