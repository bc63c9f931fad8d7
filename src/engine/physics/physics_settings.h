#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/types.h"
#include "engine/scene/layers.h"

namespace Engine {

// Gravity and the layer matrix of 2D and 3D physics: a game's "Physics.json". See docs/physics.md.
class PhysicsSettings : public SharedObject {
 public:
  static void Describe(Fields<PhysicsSettings>& fields);
  void AfterLoad();

  // The game's, or the defaults. Changes to it last until Scene::Reset.
  static PhysicsSettings& Current();

  PhysicsSettings() { matrix.fill(~0u); }

  // For each layer, a bit for each layer that it meets.
  const std::array<uint32_t, Layers::kCount>& Matrix() const { return matrix; }
  bool Meet(int a, int b) const { return (matrix[a] >> b & 1) != 0; }
  void SetMeet(int a, int b, bool meet);

  Vec3 gravity{0, -9.81f, 0};  // 2D bodies take x and y

 private:
  using Rules = std::map<std::string, std::vector<std::string>>;

  Rules only;    // these layers meet nothing but what a rule here pairs them with
  Rules ignore;  // these pairs never meet
  std::array<uint32_t, Layers::kCount> matrix;
};

void RegisterPhysicsSettings();

}  // namespace Engine
