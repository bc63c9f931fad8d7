#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// Walks its object along the navigation mesh. It avoids nobody, and does nothing until it has a destination.
class NavMeshAgent : public Component {
 public:
  static void Describe(Fields<NavMeshAgent>& fields);

  // False, and it stops, when there is no way.
  bool SetDestination(Vec3 point);
  bool HasPath() const { return !corners.empty(); }

  float speed = 3.5f;
  float angularSpeed = 120;  // degrees a second
  float acceleration = 8;

 private:
  void OnFrame() override;

  std::vector<Vec3> corners;  // those still ahead, the next one last
  float pace = 0;
};

}  // namespace Engine
