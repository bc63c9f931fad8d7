#pragma once

#include "core/bus.h"
#include "engine/prelude.h"

namespace Qavo {
class TopDownCamera;
}

namespace Qavo::Crowd {

// Numbers the props below it, which a town that is put together from repeated blocks cannot do by hand.
class TownBuilder : public Component {
  void OnCreated() override;
};

// Brings the camera on its object closer while the menu shows.
class MenuZoom : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<MenuZoom>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  float zoom = -0.3f;  // a share of the camera's range

 private:
  void Start() override;

  Handle<TopDownCamera> camera;
};

}  // namespace Qavo::Crowd
