/*
 * Joins the meshes of a model's nodes into one, finds meshes and clips by name, and writes the
 * node tree as a template. `meshes` and the skeleton's nodes share one index, which the loops here
 * rely on. WholeMesh lets AddVertices place a node's vertices, then groups the indices by
 * material. The result stays in `whole`, so later changes to `meshes` or `clips` do not reach it.
 */
#include "engine/render/mesh/model_file.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/render/mesh/material.h"
#include "engine/render/mesh/mesh.h"

namespace Engine {
namespace {

Json ToJson(Vec3 vector) { return Json::Array({double{vector.x}, double{vector.y}, double{vector.z}}); }

// Adds a node's vertices, placed in the model. With `boned`, a rigid node becomes the bone of its own
// vertices.
void AddVertices(Mesh& whole, const Mesh& mesh, int node, const Mat4& matrix, bool boned) {
  // Influences count bones within their own mesh, so they are shifted past those already gathered:
  // after 3 bones, bone 1 becomes bone 4.
  const auto firstBone = static_cast<uint16_t>(whole.bones.size());
  if (mesh.IsSkinned()) {
    whole.vertices.insert(whole.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    whole.bones.insert(whole.bones.end(), mesh.bones.begin(), mesh.bones.end());
    for (Mesh::Influence influence : mesh.influences) {
      for (uint16_t& bone : influence.bones) bone += firstBone;
      whole.influences.push_back(influence);
    }
    // Skinned vertices stay unplaced, since their bones place them.
    return;
  }
  const Mat4 inverse = glm::inverse(matrix);
  for (MeshVertex vertex : mesh.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    // With the vector on the left this applies the inverse transpose, which keeps normals
    // perpendicular on unevenly scaled nodes.
    vertex.normal = Normalized(Vec3(Vec4(vertex.normal, 0) * inverse));
    whole.vertices.push_back(vertex);
  }
  if (!boned) return;
  // The vertices are already placed, so the inverse rest matrix cancels the bone's own matrix at
  // rest. The resize fills in just the new vertices, which needs one influence for each earlier
  // vertex.
  whole.bones.push_back({node, inverse});
  whole.influences.resize(whole.vertices.size(), {{firstBone, 0, 0, 0}});
}

}  // namespace

const Shared<Mesh>& ModelFile::WholeMesh() {
  if (whole) return whole;
  whole = std::make_shared<Mesh>();
  whole->name = AssetName();
  whole->SetAssetPath(AssetPath());
  whole->skeleton = skeleton;

  // A clip may move rigid nodes, so one clip is enough to give them bones.
  const bool boned = !clips.empty() ||
                     std::ranges::any_of(meshes, [](const auto& mesh) { return mesh && mesh->IsSkinned(); });
  const std::vector<Mat4> rest = skeleton->Pose();
  std::vector<std::vector<uint32_t>> indicesOfPart;
  for (int node = 0; node < std::ssize(meshes); ++node) {
    if (!meshes[node]) continue;
    const Mesh& mesh = *meshes[node];
    const auto firstVertex = static_cast<uint32_t>(whole->vertices.size());
    AddVertices(*whole, mesh, node, rest[node], boned);

    // A negative determinant turns triangles inside out. Reading the part's indices backwards
    // turns them back: 0 1 2 becomes 2 1 0.
    const bool mirrored = !mesh.IsSkinned() && glm::determinant(rest[node]) < 0;
    for (const Mesh::Part& part : mesh.parts) {
      const size_t slot =
          std::ranges::find(whole->parts, part.material, &Mesh::Part::material) - whole->parts.begin();
      // The range stays empty until all nodes have added their indices to the slot.
      if (slot == whole->parts.size()) whole->parts.push_back({0, 0, part.material});
      indicesOfPart.resize(whole->parts.size());
      for (uint32_t i = 0; i < part.indexCount; ++i) {
        indicesOfPart[slot].push_back(
            firstVertex + mesh.indices[part.firstIndex + (mirrored ? part.indexCount - 1 - i : i)]);
      }
    }
  }
  // Lists of 6 and 3 indices become ranges that start at 0 and 6.
  for (size_t slot = 0; slot < whole->parts.size(); ++slot) {
    whole->parts[slot].firstIndex = static_cast<uint32_t>(whole->indices.size());
    whole->parts[slot].indexCount = static_cast<uint32_t>(indicesOfPart[slot].size());
    whole->indices.insert(whole->indices.end(), indicesOfPart[slot].begin(), indicesOfPart[slot].end());
  }
  whole->Changed();
  return whole;
}

// The first node of that name decides, even when it has no mesh.
Shared<Mesh> ModelFile::FindMesh(std::string_view nodeName) const {
  for (size_t node = 0; node < meshes.size(); ++node) {
    if (skeleton->nodes[node].name == nodeName) return meshes[node];
  }
  return nullptr;
}

Shared<AnimationClip> ModelFile::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : *found;
}

std::vector<std::string> ModelFile::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& clip : clips) names.push_back(clip->name);
  return names;
}

Json ModelFile::AsTemplate() const { return Json::Object({{"children", ChildrenOf(-1, "..")}}); }

// The search starts after the parent, so a node must come later in the list than its parent. The
// link gains a step up with each level: ".." for a top node, "../.." for its children.
Json ModelFile::ChildrenOf(int parent, const std::string& linkToRoot) const {
  Json children = Json::Array();
  for (int index = parent + 1; index < std::ssize(meshes); ++index) {
    const Skeleton::Node& node = skeleton->nodes[index];
    if (node.parent != parent) continue;
    Json object = Json::Object({{"name", node.name},
                                {"position", ToJson(node.position)},
                                {"rotation", ToJson(EulerAngles(node.rotation))},
                                {"scale", ToJson(node.scale)},
                                {"children", ChildrenOf(index, linkToRoot + "/..")}});
    if (const Shared<Mesh>& mesh = meshes[index]) {
      Json renderer = Json::Object({{"mesh", fmt::format("{}#{}", AssetPath(), node.name)}});
      // Bones may lie anywhere in the tree, so the renderer has to search for them from the root.
      if (mesh->IsSkinned()) renderer.Set("rootBone", linkToRoot);
      object.Set(mesh->IsSkinned() ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(renderer));
    }
    children.Push(std::move(object));
  }
  return children;
}

}  // namespace Engine
