#pragma once

#include "core/registry/static_behaviour.h"
#include "services/ways/way.h"

namespace Qavo {

// The ways of the loaded scene. Each answer is null when there is no such way.
class IWays {
 public:
  static constexpr StaticType kKey = StaticType::Ways;
  virtual ~IWays() = default;

  virtual Way* GetRandom() = 0;
  virtual Way* GetByIndex(int index) = 0;
};

// Collects the objects tagged "Way" at start, after each scene load and on the battle page.
class WaysContainer : public StaticBehaviour, public IWays {
 public:
  WaysContainer() : StaticBehaviour(Walk::ByPosition) {}

  StaticType ServiceKey() const override { return kKey; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Way* GetRandom() override;
  Way* GetByIndex(int index) override;

 private:
  void Start() override;
  void OnDestroyed() override;
  void Collect();

  std::vector<Handle<Way>> ways;
};

}  // namespace Qavo
