/*
 * Builds the primitive meshes from two kinds of piece: flat unit squares, and outlines turned
 * about the y axis. The pieces append to the same mesh, so their indices count from the vertices
 * already there. PrimitiveMesh builds a shape when it is first asked for and then hands out that
 * same mesh, so a change to it shows wherever it is used.
 */
#include "engine/render/mesh/primitives.h"

#include <cmath>
#include <map>

#include "engine/render/mesh/mesh.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr uint32_t kSides = 16;
constexpr int kRings = 4;  // from a pole to the equator

// `normal` and `up` must be perpendicular unit vectors, or the square is skewed or of the wrong
// size. Texture v runs downwards: for the quad, uv (0, 0) lands at (-0.5, 0.5, 0).
void AddFace(Mesh& mesh, Vec3 center, Vec3 normal, Vec3 up) {
  const Vec3 right = glm::cross(normal, up);
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    mesh.vertices.push_back({center + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
  }
  for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

// A point of an outline, as (distance from the axis, height).
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};

// Turns an outline, given from the top down, about the y axis.
void AddLathe(Mesh& mesh, const std::vector<OutlinePoint>& outline) {
  for (size_t row = 0; row < outline.size(); ++row) {
    const auto [position, normal] = outline[row];
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // One column more than there are sides: the seam has two, with u at 0 and at 1, so the texture
    // does not run backwards across the last side.
    for (uint32_t side = 0; side <= kSides; ++side) {
      const float u = static_cast<float>(side) / kSides;
      const float x = std::cos(u * kTurn), z = std::sin(u * kTurn);
      mesh.vertices.push_back({{position.x * x, position.y, position.x * z},
                               {normal.x * x, normal.y, normal.x * z},
                               {u, static_cast<float>(row) / static_cast<float>(outline.size() - 1)}});
    }
    // The first row has no row above it to join to.
    for (uint32_t side = 0; row > 0 && side < kSides; ++side) {
      const uint32_t below = first + side, above = below - kSides - 1;
      // A row on the axis is a single point, so the triangle with an edge along it would be flat
      // and is left out. The tolerance is there because the sine at the lower pole is not exactly
      // 0.
      if (outline[row - 1].position.x > 1e-4f)
        mesh.indices.insert(mesh.indices.end(), {above, above + 1, below + 1});
      if (position.x > 1e-4f) mesh.indices.insert(mesh.indices.end(), {above, below + 1, below});
    }
  }
}

// Two half balls, `gap` apart.
void AddBall(Mesh& mesh, float gap) {
  std::vector<OutlinePoint> outline;
  for (int ring = 0; ring <= 2 * kRings; ++ring) {
    const float angle = kTurn / 4 * static_cast<float>(ring) / kRings;
    const Vec2 normal(std::sin(angle), std::cos(angle));
    // With a gap the equator is added twice, at gap / 2 and -gap / 2, and the lathe joins the two
    // into the capsule's straight side. Without one it is added once.
    if (ring <= kRings) outline.push_back({normal * 0.5f + Vec2(0, gap / 2), normal});
    if (ring > kRings || (ring == kRings && gap > 0))
      outline.push_back({normal * 0.5f - Vec2(0, gap / 2), normal});
  }
  AddLathe(mesh, outline);
}

// Runs from the rim to the centre, the reverse of the cylinder's top, so that its triangles face
// down.
void AddBase(Mesh& mesh) { AddLathe(mesh, {{{0.5f, -0.5f}, {0, -1}}, {{0, -0.5f}, {0, -1}}}); }

void Build(Mesh& mesh, Primitive primitive) {
  switch (primitive) {
    case Primitive::Cube:
      for (Vec3 side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        AddFace(mesh, side * 0.5f, side, {0, 1, 0});
      }
      // These faces need another `up`, since y is parallel to their normals and the cross product
      // would be zero.
      for (Vec3 side : {Vec3(0, 1, 0), Vec3(0, -1, 0)}) AddFace(mesh, side * 0.5f, side, {0, 0, 1});
      break;
    case Primitive::Sphere: AddBall(mesh, 0); break;
    case Primitive::Capsule: AddBall(mesh, 1); break;
    case Primitive::Cylinder:
      // Separate lathes share no vertices, which keeps the edge between cap and side sharp.
      AddLathe(mesh, {{{0, 0.5f}, {0, 1}}, {{0.5f, 0.5f}, {0, 1}}});
      AddLathe(mesh, {{{0.5f, 0.5f}, {1, 0}}, {{0.5f, -0.5f}, {1, 0}}});
      AddBase(mesh);
      break;
    case Primitive::Cone: {
      // The side falls 1 while it goes out 0.5, and (1, 0.5) is perpendicular to that.
      const Vec2 slope = glm::normalize(Vec2(1, 0.5f));
      AddLathe(mesh, {{{0, 0.5f}, slope}, {{0.5f, -0.5f}, slope}});
      AddBase(mesh);
      break;
    }
    case Primitive::Plane: AddFace(mesh, Vec3(0), {0, 1, 0}, {0, 0, 1}); break;
    case Primitive::Quad: AddFace(mesh, Vec3(0), {0, 0, -1}, {0, 1, 0}); break;
  }
}

}  // namespace

Shared<Mesh> PrimitiveMesh(Primitive primitive) {
  static std::map<Primitive, Shared<Mesh>> built;
  Shared<Mesh>& mesh = built[primitive];
  if (!mesh) {
    mesh = std::make_shared<Mesh>();
    mesh->name = NameOf(primitive);
    Build(*mesh, primitive);
    mesh->Changed();
  }
  return mesh;
}

}  // namespace Engine
