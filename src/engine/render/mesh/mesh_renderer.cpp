/*
 * Settles what each slot of a renderer's mesh is drawn with and where that mesh lies in the world.
 * SharedMaterial is the one place that picks a slot's material, and colours, copies and
 * recolouring go through it. Materials and meshes may be shared, so edits go through OwnMaterial
 * and OwnMesh, which put a copy in this renderer first.
 */
#include "engine/render/mesh/mesh_renderer.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Optional("mesh", &MeshRenderer::mesh)
      .Optional("material", &MeshRenderer::material)
      .Optional("materials", &MeshRenderer::materials)
      .Optional("color", &MeshRenderer::color)
      .Optional("paintable", &MeshRenderer::paintable)
      .Optional("recolor", &MeshRenderer::recolor);
}

BoundingSphere MeshRenderer::WorldBounds() const { return Placed().bounds; }

const MeshRenderer::Placement& MeshRenderer::Placed() const {
  const SceneObject& owner = *Owner();
  // An object's first revision is 1, and a mesh's first serial.
  const uint32_t revision = owner.WorldRevision(), meshSerial = mesh ? mesh->Serial() : 0,
                 meshRevision = mesh ? mesh->Revision() : 0;
  // The serial tells a swapped mesh, the revision an edited one.
  if (revision == placedRevision && meshSerial == placedMesh && meshRevision == placedMeshRevision)
    return placement;
  placedRevision = revision;
  placedMesh = meshSerial;
  placedMeshRevision = meshRevision;
  const Mat4& matrix = owner.WorldMatrix();
  const BoundingSphere sphere = mesh ? mesh->Sphere() : BoundingSphere{};
  placement.stretch = Stretch(matrix);
  // The largest scale serves for all axes: scaled by (1, 2, 3), a radius of 2 becomes 6.
  placement.bounds = {matrix * Vec4(sphere.center, 1), sphere.radius * placement.stretch};
  placement.mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  return placement;
}

size_t MeshRenderer::SlotCount() const { return std::max<size_t>(mesh ? mesh->parts.size() : 0, 1); }

// With a name set, a slot whose part has no material isn't paintable.
bool MeshRenderer::IsPaintable(size_t slot) const {
  if (paintable.empty()) return true;
  return mesh && slot < mesh->parts.size() && mesh->parts[slot].material &&
         mesh->parts[slot].material->name == paintable;
}

const Shared<Material>& MeshRenderer::SharedMaterial(size_t slot) const {
  static const Shared<Material> kWhite = std::make_shared<Material>();
  if (slot < materials.size() && materials[slot]) return materials[slot];
  if (material && IsPaintable(slot)) return material;
  if (mesh && slot < mesh->parts.size() && mesh->parts[slot].material) return mesh->parts[slot].material;
  return kWhite;
}

Color MeshRenderer::SlotColor(size_t slot) const { return SlotColor(slot, *SharedMaterial(slot)); }

Color MeshRenderer::SlotColor(size_t slot, const Material& shared) const {
  // Alpha reaches unpaintable slots too, so a renderer fades as a whole.
  return shared.color * (IsPaintable(slot) ? color : Color{1, 1, 1, color.a});
}

Shared<Material> MeshRenderer::OwnMaterial(size_t slot) {
  // A second call finds the first one's copy here and returns it.
  if (SharedMaterial(slot)->owner == this) return SharedMaterial(slot);
  Shared<Material> copy = SharedMaterial(slot)->Copy();
  copy->owner = this;
  // This may move the entries, so no reference from SharedMaterial may be held across it. Slots
  // added in between stay null and fall through to the next choice.
  materials.resize(std::max(materials.size(), slot + 1));
  return materials[slot] = copy;
}

void MeshRenderer::SetMaterial(Shared<Material> newMaterial) {
  material = std::move(newMaterial);
  // An entry left here would hide the new material; unpaintable slots keep theirs.
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    if (IsPaintable(slot)) materials[slot] = nullptr;
  }
}

Shared<Mesh> MeshRenderer::OwnMesh() {
  // Assigning another mesh brings another serial, so that one is copied in turn.
  if (mesh && mesh->Serial() != ownMeshSerial) {
    mesh = mesh->Copy();
    ownMeshSerial = mesh->Serial();
  }
  return mesh;
}

void MeshRenderer::OnCreated() {
  // The exchange leaves `recolor` empty, so the colours are applied once.
  for (const auto& [name, newColor] : std::exchange(recolor, {})) {
    bool found = false;
    for (size_t slot = 0; slot < SlotCount(); ++slot) {
      if (SharedMaterial(slot)->name != name) continue;
      OwnMaterial(slot)->color = newColor;
      found = true;
    }
    if (!found) Log::Fault("{}: the mesh has no material \"{}\" to recolor", Owner()->Path(), name);
  }
}

}  // namespace Engine
