#pragma once

#include "engine/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Qavo {

// Gives whatever stands in the line of sight a see-through material, and `normalMaterial` afterwards.
class Transparenter : public Component {
 public:
  static void Describe(Fields<Transparenter>& fields);

  LayerMask mask;
  Handle<SceneObject> origin;  // looks along its forward; by default this object
  Shared<Material> transparentMaterial;
  Shared<Material> normalMaterial;  // none brings back the mesh's own

 private:
  void OnPhysicsStep() override;

  Handle<MeshRenderer> transparent;
  int frame = 0;
};

}  // namespace Qavo
