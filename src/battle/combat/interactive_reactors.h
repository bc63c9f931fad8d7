#pragma once

#include "battle/combat/interactives.h"
#include "core/types/page.h"

namespace Engine {
class Animator;
}

namespace Qavo {

// On use, sets an animator's integer parameter to 1.
class InteractiveReactor : public Component, public IInteractiveReactor, public virtual ISubscriber {
 public:
  static void Describe(Fields<InteractiveReactor>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  std::string Name() const override { return Owner()->name; }
  void Use(int playerId) override;

  Handle<Animator> animator;
  std::string parameter = "State";
  Handle<IInteractiveBehaviour> interactive;  // by default the one on its object
  bool oneTime = false;

 protected:
  // Reports the use; `spent` first takes the interactive and this reactor out of the container.
  void Finish(int playerId, bool spent);

 private:
  void Start() override;
  void OnDestroyed() override;
};

class InteractiveReactorSetPage : public InteractiveReactor {
 public:
  static void Describe(Fields<InteractiveReactorSetPage>& fields);
  void Use(int playerId) override;

  Page page = Page::GlobalMap;
};

// Hands the pick-up on its object to the controlled unit.
class InteractiveReactorWeapon : public InteractiveReactor {
 public:
  void Use(int playerId) override;
};

}  // namespace Qavo
