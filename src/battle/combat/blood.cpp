/*
 * Shapes a blood decal to the ground when it is enabled, by dropping each vertex of its mesh along
 * the decal's down direction. The unbent vertices are kept for the next placing and for Reset.
 */
#include "battle/combat/blood.h"

#include "core/helpers/random_helpers.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

void Blood::Describe(Fields<Blood>& fields) {
  fields.Required("renderer", &Blood::renderer)
      .Optional("variants", &Blood::variants)
      .Optional("distance", &Blood::distance)
      .Optional("height", &Blood::height)
      .Optional("mask", &Blood::mask)
      .Operation("Reset", &Blood::Reset);
}

void Blood::OnEnabled() {
  if (!renderer) return;
  if (!variants.empty()) RandomElement(variants).Apply(*renderer->OwnMaterial());
  if (renderer->mesh) Place();
}

void Blood::Place() {
  // Saved only once, so a later placing starts from the original shape and not from the last
  // ground's.
  if (defaultVertices.empty()) defaultVertices = renderer->mesh->Positions();
  const SceneObject* decal = renderer->Owner();
  std::vector<Vec3> vertices = defaultVertices;
  for (Vec3& vertex : vertices) {
    const auto ground = Physics::Raycast({decal->ToWorldPoint(vertex), -decal->Up()}, distance, mask);
    // One vertex over an edge gives up the whole decal; the mesh is still untouched, as positions
    // are written after the loop.
    if (!ground) {
      Destroy(Owner());
      return Log::Warning("Hit is null!");
    }
    vertex = decal->ToLocalPoint(ground->point + decal->Up() * height);
  }
  renderer->OwnMesh()->SetPositions(vertices);
}

void Blood::Reset() {
  if (renderer && !defaultVertices.empty()) renderer->OwnMesh()->SetPositions(defaultVertices);
}

}  // namespace Qavo
