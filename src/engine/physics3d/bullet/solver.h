#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/physics3d/world/proxy.h"

namespace Engine::Sim3D {

// Bullet's world. It holds what was included for the step in hand and drops the rest.
class Solver {
 public:
  using Touch = std::function<void(const Proxy&, const Proxy&, const Contact&)>;

  Solver();
  ~Solver();

  // `neighbours` are the solid colliders that the body may meet in this step.
  void Include(Body& body, std::span<Proxy* const> neighbours);
  // Moves the included bodies and sets their velocities. `meets` is the layer matrix.
  void Step(float seconds, Vec3 gravity, std::span<const uint32_t> meets, const Touch& touch);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Engine::Sim3D
