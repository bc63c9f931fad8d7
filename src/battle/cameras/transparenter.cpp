/*
 * Casts a ray along the view and swaps the material of the mesh it hits, remembering that one mesh
 * so it can be given its normal material once the ray leaves it.
 */
#include "battle/cameras/transparenter.h"

#include "engine/physics3d/physics.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

void Transparenter::Describe(Fields<Transparenter>& fields) {
  fields.Optional("mask", &Transparenter::mask)
      .Optional("origin", &Transparenter::origin)
      .Required("transparentMaterial", &Transparenter::transparentMaterial)
      .Optional("normalMaterial", &Transparenter::normalMaterial);
}

void Transparenter::OnPhysicsStep() {
  // Casts on one physics step in three, which is enough for a visual effect.
  if (++frame % 3 != 0) return;
  const SceneObject& eye = origin ? *origin : *Owner();
  const auto hit = Physics::Raycast({eye.Position(), eye.Forward()}, 400, mask);
  MeshRenderer* inTheWay = hit ? hit->collider->GetComponent<MeshRenderer>() : nullptr;
  // Also ends here when nothing was hit before or now, both being null.
  if (inTheWay == transparent) return;
  if (transparent) transparent->SetMaterial(normalMaterial);
  transparent = inTheWay;
  if (transparent) transparent->SetMaterial(transparentMaterial);
}

}  // namespace Qavo
