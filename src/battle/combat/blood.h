#pragma once

#include "battle/models/materials.h"

namespace Engine {
class MeshRenderer;
}

namespace Qavo {

// A decal that bends its mesh onto the ground under it whenever it is enabled. Without ground it is
// destroyed.
class Blood : public Component {
 public:
  static void Describe(Fields<Blood>& fields);

  // Flattens the mesh again.
  void Reset();

  Handle<MeshRenderer> renderer;
  std::vector<TextureVariant> variants;  // it takes one at random
  float distance = 1;                    // how far below the ground may be
  float height = 0.03f;                  // above the ground
  LayerMask mask;

 private:
  void OnEnabled() override;
  void Place();

  std::vector<Vec3> defaultVertices;
};

}  // namespace Qavo
