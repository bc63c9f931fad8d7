#pragma once

#include "core/registry/orvane_base.h"

namespace Qavo {

class IResourcesLoader;
class IRespawnController;

// The base of the long-lived services. Override ServiceKey(); an override of OnCreated or OnDestroyed calls
// the base. Register when created and connect to other services in Start, when all of them exist.
class StaticBehaviour : public OrvaneBase, public Sender, public virtual IStatic {
 public:
  // A service whose subscribers come and go during its deliveries passes Walk::ByPosition.
  explicit StaticBehaviour(Walk how = Walk::Strict) : Sender(how) {}

  std::string Description() const override;
  void Reaction(Message, const Parameters& = {}) override {}

  Service<IResourcesLoader> resourcesLoader{StaticType::ResourcesLoader};
  Service<IRespawnController> respawnController{StaticType::RespawnController};

 protected:
  // Makes the object survive scene loads, and registers.
  void OnCreated() override;
  // Sends DestroyStatic [key], unregisters and leaves the UI hub.
  void OnDestroyed() override;
};

// A service that is not a component. Its owner calls the two steps.
class StaticPattern : public Object, public Sender, public virtual IStatic {
 public:
  std::string Description() const override { return "[StaticPattern] "; }
  void Reaction(Message, const Parameters& = {}) override {}

  virtual void OnCreated();
  virtual void OnDestroyed();
};

}  // namespace Qavo
