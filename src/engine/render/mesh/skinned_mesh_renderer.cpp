/*
 * Matches a mesh's bones to scene objects by name and turns them into the matrices that bend it.
 * The matches are kept with the mesh serial and root they were made for, and Bones() renews them
 * when either differs. Code that reads `bones` directly must therefore call Bones() first, as
 * WorldBounds and Palette do.
 */
#include "engine/render/mesh/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/animation/animation_player.h"
#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Room for limbs that swing beyond the rest pose, and for a body that falls over.
constexpr float kPoseMargin = 2;

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
  fields.Base<MeshRenderer>().Optional("rootBone", &SkinnedMeshRenderer::rootBone);
}

BoundingSphere SkinnedMeshRenderer::WorldBounds() const {
  // The first bone carries the sphere, because an animation may move the body away from this
  // object.
  const bool followsBone = !Bones().empty() && bones[0];
  BoundingSphere sphere =
      followsBone ? Transformed(mesh->Sphere(), bones[0]->WorldMatrix() * mesh->bones[0].inverseBind)
                  : MeshRenderer::WorldBounds();
  sphere.radius *= kPoseMargin;
  return sphere;
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; mesh && i < mesh->bones.size(); ++i)
    names.push_back(mesh->skeleton->nodes[mesh->bones[i].node].name);
  return names;
}

const std::vector<Handle<SceneObject>>& SkinnedMeshRenderer::Bones() const {
  const uint32_t serial = mesh ? mesh->Serial() : 0;
  if (serial == boundMesh && rootBone == boundRoot) return bones;
  boundMesh = serial;
  boundRoot = rootBone;

  SceneObject& root = rootBone ? *rootBone : *Owner();
  bones.clear();
  for (const std::string& name : BoneNames()) {
    SceneObject* bone = root.FindDeep(name);
    // The root itself is tried when nothing below it has the name.
    bones.push_back(!bone && rootBone && root.name == name ? &root : bone);
  }
  // With no match at all the list is emptied, which callers take as having no bone objects.
  if (std::ranges::none_of(bones, [](const Handle<SceneObject>& bone) { return bool(bone); })) bones.clear();
  return bones;
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<SceneObject>> objects) {
  // Recording the present mesh and root keeps Bones() from replacing this list by a search.
  boundMesh = mesh ? mesh->Serial() : 0;
  boundRoot = rootBone;
  bones = std::move(objects);
  // Missing handles are filled with empty ones: 3 objects for 5 bones leave the last 2 at rest.
  if (!bones.empty()) bones.resize(mesh ? mesh->bones.size() : 0);
}

std::vector<Mat4> SkinnedMeshRenderer::Palette() const {
  std::vector<Mat4> palette;
  for (size_t i = 0; i < Bones().size(); ++i) {
    palette.push_back(bones[i] ? bones[i]->WorldMatrix() * mesh->bones[i].inverseBind
                               : Owner()->WorldMatrix());
  }
  return palette;
}

const ClipSample* SkinnedMeshRenderer::SharedPose() const {
  // Kept until the parent changes; while none is found, each call searches again.
  if (!player) player = Owner()->GetComponentInParents<AnimationPlayer>();
  return player ? player->Leading() : nullptr;
}

}  // namespace Engine
