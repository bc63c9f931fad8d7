#pragma once

#include "core/registry/registry.h"
#include "engine/prelude.h"
#include "ui/hub.h"

namespace Qavo {

// A set of the cloakroom. The game that has one supplies the class.
class ICloakSet {
 public:
  virtual ~ICloakSet() = default;
};

// Holds the authored cloakroom sets. It joins the hub but does not register itself.
class SetsContainer : public Component, public Sender, public virtual IStatic {
 public:
  static void Describe(Fields<SetsContainer>& fields) { fields.Optional("sets", &SetsContainer::sets); }

  StaticType ServiceKey() const override { return StaticType::SetsContainer; }
  std::string Description() const override { return "[SetsContainer] "; }
  void Reaction(Message, const Parameters& = {}) override {}

  std::vector<Handle<ICloakSet>> sets;

 private:
  void Start() override { Hub::Connect(this); }
};

}  // namespace Qavo
