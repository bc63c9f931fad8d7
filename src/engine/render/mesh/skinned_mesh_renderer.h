#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh/mesh_renderer.h"

namespace Engine {

class AnimationPlayer;
struct ClipSample;

// Draws a mesh bent by its bones, which are the objects of the same names at or below `rootBone`. They are
// found again whenever the mesh or `rootBone` changes.
//
// When there are no such objects it takes its pose straight from the leading clip of the nearest player at or
// above it, with no fades, layers or IK. Such copies share their poses and are drawn together: use it for
// crowds.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Fields<SkinnedMeshRenderer>& fields);

  BoundingSphere WorldBounds() const override;

  // The names of the mesh's bones, in order.
  std::vector<std::string> BoneNames() const;

  // An object for each bone of the mesh, or none at all. A bone whose handle is empty stays at rest.
  const std::vector<Handle<SceneObject>>& Bones() const;

  // Binds by hand, until the mesh or `rootBone` changes.
  void SetBones(std::vector<Handle<SceneObject>> objects);

  // For each bone, the matrix from the mesh's space to the world. Needs bone objects.
  std::vector<Mat4> Palette() const;

  // What poses it when it has no bone objects; null for the rest pose.
  const ClipSample* SharedPose() const;

  Handle<SceneObject> rootBone;  // its own object when empty

 private:
  void OnParentChanged() override { player = {}; }

  // Looked up on demand, so the answers never depend on whether a frame was drawn.
  mutable std::vector<Handle<SceneObject>> bones;
  mutable uint32_t boundMesh = 0;
  mutable Handle<SceneObject> boundRoot;
  mutable Handle<AnimationPlayer> player;
};

}  // namespace Engine
