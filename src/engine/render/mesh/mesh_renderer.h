#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

namespace Engine {

// Draws a mesh at its object. Renderers that show the same mesh are drawn together, whatever their colours.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  // The enabled ones. Valid until one is enabled or disabled.
  static std::span<MeshRenderer* const> All() { return Roster<MeshRenderer>::All(); }

  BoundingSphere WorldBounds() const override;

  // Where its mesh lies in the world, worked out again only once it, a parent or the mesh has changed.
  struct Placement {
    BoundingSphere bounds;  // its mesh's, as WorldBounds gives them
    float stretch = 1;      // the largest scale of its world matrix's axes
    bool mirrored = false;  // the world matrix turns it inside out
  };
  const Placement& Placed() const;

  // A slot for each part of the mesh, and at least one.
  size_t SlotCount() const;

  // What the slot is drawn with; never null. Others may be using it too.
  const Shared<Material>& SharedMaterial(size_t slot = 0) const;

  // The slot's material, first copied for this renderer alone.
  Shared<Material> OwnMaterial(size_t slot = 0);

  // Every slot gets it; null brings back the mesh's own.
  void SetMaterial(Shared<Material> newMaterial);

  // The mesh, first copied for this renderer alone; null without one.
  Shared<Mesh> OwnMesh();

  // The slot's material colour under this renderer's `color`.
  Color SlotColor(size_t slot) const;
  // The same, for the slot's `SharedMaterial`, looked up already.
  Color SlotColor(size_t slot, const Material& shared) const;

  Shared<Mesh> mesh;

  // A slot takes the first that it has of: its entry in `materials`, `material`, the mesh's own, plain white.
  std::vector<Shared<Material>> materials;
  Shared<Material> material;

  Color color{1, 1, 1, 1};  // multiplies the materials' colours

  // When set, `material` and the hue of `color` touch only the parts whose own material has this name: a
  // team's colour goes on the shirt and spares the face.
  std::string paintable;

  // New colours for the mesh's own materials, by their names; applied on creation.
  std::map<std::string, Color> recolor;

 protected:
  void OnCreated() override;
  void OnEnabled() override { entry.Join(this); }
  void OnDisabled() override { entry.Leave(); }

 private:
  bool IsPaintable(size_t slot) const;

  uint32_t ownMeshSerial = 0;
  // What `placement` was worked out for.
  mutable uint32_t placedRevision = 0, placedMesh = 0, placedMeshRevision = 0;
  mutable Placement placement;
  Roster<MeshRenderer>::Entry entry;
};

// Lighting, the renderers, shadows, and the pass that draws them.
void RegisterMeshes();

}  // namespace Engine
