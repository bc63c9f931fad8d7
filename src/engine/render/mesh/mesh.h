#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/content/resources.h"
#include "engine/render/view.h"

namespace Engine {

class Material;
class MeshFolds;
struct Skeleton;

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};                                        // v = 0 at the texture's top
  std::array<uint8_t, 4> color{255, 255, 255, 255};  // multiplies the material's
};

struct BoundingBox {
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  Vec3 min{0}, max{0};
};

// A sphere around the given one as the matrix moves it.
BoundingSphere Transformed(const BoundingSphere& sphere, const Mat4& matrix);
// How much the matrix scales its longest axis.
inline float Stretch(const Mat4& matrix) {
  return std::sqrt(std::max(
      {glm::dot(matrix[0], matrix[0]), glm::dot(matrix[1], matrix[1]), glm::dot(matrix[2], matrix[2])}));
}

// Triangles in main memory; it needs no display. As an asset its path is one of:
//   "Models/Car"          everything in a glTF file as one mesh, skinned if the file has bones or clips
//   "Models/Car#Wheel"    the mesh of one of its nodes, in that node's space
//   "Primitives/Cube"     also Sphere, Cylinder, Capsule, Cone, Plane and Quad (see primitives.h)
// Loaded meshes are shared: change a Copy().
class Mesh : public SharedObject {
 public:
  // A run of `indices` drawn with one material.
  struct Part {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Shared<Material> material;  // used unless the renderer names another; may be null
    // Set by Changed(): the corners of each triangle share their normal, colour and bones, so that each
    // triangle is lit evenly.
    bool faceted = false;
  };

  struct Bone {
    int node = 0;  // in `skeleton`
    Mat4 inverseBind{1};
  };

  // The weights sum to one.
  struct Influence {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
  };

  static constexpr std::array<std::string_view, 2> kExtensions{".glb", ".gltf"};
  static Shared<Mesh> FromFile(const ResourceFile& file);

  Mesh();

  Shared<Mesh> Copy() const;

  std::vector<Vec3> Positions() const;
  void SetPositions(std::span<const Vec3> positions);  // one for each vertex

  // Call after changing the fields below by hand. Gives a mesh without parts one that covers it.
  void Changed();

  const BoundingBox& Bounds() const { return box; }
  const BoundingSphere& Sphere() const { return sphere; }
  bool IsSkinned() const { return !bones.empty(); }

  // The vertices moved by one matrix for each bone.
  void Skin(std::span<const Mat4> palette, std::vector<MeshVertex>& result) const;
  // One of them.
  MeshVertex Skinned(size_t index, std::span<const Mat4> palette) const;

  // The same with fewer triangles, for drawing it small: its surface folded (see MeshFolds) as far as that
  // moves it less than `cell`. Cells double in size from 1/64: `cell` is rounded down to one of those.
  // Folding takes milliseconds, so it goes on in the background (see Background) from the first call for a
  // cell; until it is done, and for a mesh that keeps changing, the mesh is given as it is. Kept until the
  // mesh changes.
  const Mesh& Coarse(float cell) const { return cell < foldsFrom ? *this : Folded(cell); }

  // Never the same for two meshes, and for two states of one.
  uint32_t Serial() const { return serial; }
  uint32_t Revision() const { return revision; }

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three a triangle; cross(b - a, c - a) points out of its front
  std::vector<Part> parts;

  Shared<const Skeleton> skeleton;
  std::vector<Bone> bones;
  std::vector<Influence> influences;  // one for each vertex of a skinned mesh

 private:
  BoundingBox box;
  BoundingSphere sphere;
  uint32_t serial;
  uint32_t revision = 0;
  struct Folding;
  struct Coarser {
    bool asked = false;
    bool ready = false;
    Shared<Mesh> mesh;  // none where folding saves too little
  };

  const Mesh& Folded(float cell) const;

  mutable std::vector<Coarser> coarser;  // for `folding`'s revision, by level from the finest; or none
  mutable Shared<Folding> folding;
  mutable int coarsenedChanges = 0;
  // A cell finer than this folds nothing, so the mesh is drawn as it is without asking; 0 until its folds
  // are known.
  mutable float foldsFrom = 0;
};

template <>
Shared<Mesh> Resources::Load<Mesh>(std::string_view path);

}  // namespace Engine
