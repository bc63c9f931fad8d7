#pragma once

#include "core/messages/bus.h"
#include "engine/prelude.h"

namespace Engine {
class MeshRenderer;
}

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

// Fades the houses and trees that stand between the camera and the player's crowd, so that the crowd is never
// lost behind them.
class SeeThrough : public Component {
 public:
  static void Describe(Fields<SeeThrough>& fields);

  float alpha = 0.35f;  // of what is in the way
  float reach = 14;     // from the leader towards the camera, in metres
  float radius = 2.5f;  // of the crowd around its leader

 private:
  void OnFrame() override;
  void Show(MeshRenderer* renderer, float to);

  std::vector<Handle<MeshRenderer>> faded;
};

}  // namespace Qavo::Crowd
