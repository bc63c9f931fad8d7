#include "engine/render/mesh/mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/mesh/primitives.h"

namespace Engine {

BoundingSphere Transformed(const BoundingSphere& sphere, const Mat4& matrix) {
  const auto stretch = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
  return {matrix * Vec4(sphere.center, 1),
          sphere.radius * std::sqrt(std::max({stretch(0), stretch(1), stretch(2)}))};
}

template <>
Shared<Mesh> Resources::Load<Mesh>(std::string_view path) {
  constexpr std::string_view kPrimitives = "Primitives/";
  if (path.starts_with(kPrimitives)) {
    if (const auto primitive = ParseEnum<Primitive>(path.substr(kPrimitives.size())))
      return PrimitiveMesh(*primitive);
  }
  const size_t mark = path.find('#');
  const Shared<ModelFile> model = Load<ModelFile>(path.substr(0, mark));
  if (!model) return nullptr;
  return mark == path.npos ? model->WholeMesh() : model->FindMesh(path.substr(mark + 1));
}

Shared<Mesh> Mesh::FromFile(const ResourceFile& file) { return ModelFile::FromFile(file)->WholeMesh(); }

Mesh::Mesh() {
  static uint32_t count = 0;
  serial = ++count;
}

Shared<Mesh> Mesh::Copy() const {
  auto copy = std::make_shared<Mesh>();
  copy->name = name;
  copy->vertices = vertices;
  copy->indices = indices;
  copy->parts = parts;
  copy->skeleton = skeleton;
  copy->bones = bones;
  copy->influences = influences;
  copy->Changed();
  return copy;
}

std::vector<Vec3> Mesh::Positions() const {
  std::vector<Vec3> positions;
  positions.reserve(vertices.size());
  for (const MeshVertex& vertex : vertices) positions.push_back(vertex.position);
  return positions;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
  if (positions.size() != vertices.size()) {
    Log::Error("Mesh \"{}\" has {} vertices, not {}", name, vertices.size(), positions.size());
    return;
  }
  for (size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
  Changed();
}

void Mesh::Changed() {
  ++revision;
  if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(indices.size()), nullptr});
  const auto alike = [&](uint32_t a, uint32_t b) {
    if (a >= vertices.size() || b >= vertices.size()) return false;
    if (vertices[a].normal != vertices[b].normal || vertices[a].color != vertices[b].color) return false;
    if (influences.empty()) return true;
    return a < influences.size() && b < influences.size() && influences[a].bones == influences[b].bones &&
           influences[a].weights == influences[b].weights;
  };
  for (Part& part : parts) {
    part.faceted = part.indexCount > 0 && part.firstIndex + part.indexCount <= indices.size();
    for (uint32_t i = part.firstIndex; part.faceted && i + 2 < part.firstIndex + part.indexCount; i += 3)
      part.faceted = alike(indices[i], indices[i + 1]) && alike(indices[i], indices[i + 2]);
  }

  box = vertices.empty() ? BoundingBox{} : BoundingBox{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) {
    box.min = glm::min(box.min, vertex.position);
    box.max = glm::max(box.max, vertex.position);
  }
  sphere = {box.Center(), 0};
  for (const MeshVertex& vertex : vertices) {
    sphere.radius = std::max(sphere.radius, glm::distance(vertex.position, sphere.center));
  }
}

void Mesh::Skin(std::span<const Mat4> palette, std::vector<MeshVertex>& result) const {
  result.resize(vertices.size());
  for (size_t i = 0; i < result.size(); ++i) result[i] = Skinned(i, palette);
}

MeshVertex Mesh::Skinned(size_t index, std::span<const Mat4> palette) const {
  MeshVertex vertex = vertices[index];
  const Influence& influence = influences[index];
  Mat4 matrix = palette[influence.bones[0]];
  if (influence.weights[0] < 1) {
    matrix *= influence.weights[0];
    for (int k = 1; k < 4; ++k) matrix += palette[influence.bones[k]] * influence.weights[k];
  }
  vertex.position = matrix * Vec4(vertex.position, 1);
  vertex.normal = matrix * Vec4(vertex.normal, 0);
  return vertex;
}

namespace {

constexpr int kFinestLevel = -6;  // a cube of 1/64
constexpr int kCoarsestLevel = 4;
constexpr int kMostWeldedChanges = 4;

// What the corners that become one have in common.
struct CornerKey {
  struct Hash {
    size_t operator()(const CornerKey& key) const {
      const auto mix = [](size_t seed, uint32_t value) { return (seed ^ value) * 0x100000001b3ull; };
      size_t hash = 0xcbf29ce484222325ull;
      for (int axis = 0; axis < 3; ++axis) hash = mix(hash, static_cast<uint32_t>(key.cube[axis]));
      return mix(mix(hash, static_cast<uint32_t>(key.facing)), key.color);
    }
  };
  bool operator==(const CornerKey&) const = default;

  glm::ivec3 cube;
  int facing;
  uint32_t color;
};

// The corners of `mesh` welded within cubes of `cell`.
Shared<Mesh> Welded(const Mesh& mesh, float cell) {
  struct Corner {
    Vec3 position{0}, normal{0};
    uint32_t first = 0;  // the vertex whose other attributes it keeps
    int count = 0;
  };
  std::vector<Corner> corners;
  std::unordered_map<CornerKey, uint32_t, CornerKey::Hash> byKey;
  std::vector<uint32_t> indices;
  std::vector<Mesh::Part> parts;
  const Vec3 origin = mesh.Bounds().min;
  for (const Mesh::Part& part : mesh.parts) {
    // Each part welds apart from the others, so that no corner has to carry two materials.
    byKey.clear();
    Mesh::Part& coarse = parts.emplace_back(part);
    coarse.firstIndex = static_cast<uint32_t>(indices.size());
    const uint32_t end = std::min<uint32_t>(part.firstIndex + part.indexCount, mesh.indices.size());
    for (uint32_t i = part.firstIndex; i + 2 < end; i += 3) {
      uint32_t welded[3];
      for (int k = 0; k < 3; ++k) {
        const uint32_t index = mesh.indices[i + k];
        const MeshVertex& vertex = mesh.vertices[index];
        // Facing alike is leaning most towards one side of a cube, so that the edge of a box stays sharp.
        const Vec3 lean = glm::abs(vertex.normal);
        const int side = lean.x >= lean.y && lean.x >= lean.z ? 0 : lean.y >= lean.z ? 1 : 2;
        const CornerKey key{glm::floor((vertex.position - origin) / cell),
                            side * 2 + (vertex.normal[side] < 0 ? 1 : 0),
                            std::bit_cast<uint32_t>(vertex.color)};
        const auto [found, isNew] = byKey.try_emplace(key, static_cast<uint32_t>(corners.size()));
        if (isNew) corners.push_back({Vec3(0), Vec3(0), index, 0});
        Corner& corner = corners[found->second];
        corner.position += vertex.position;
        corner.normal += vertex.normal;
        ++corner.count;
        welded[k] = found->second;
      }
      if (welded[0] == welded[1] || welded[1] == welded[2] || welded[0] == welded[2]) continue;
      indices.insert(indices.end(), welded, welded + 3);
    }
    coarse.indexCount = static_cast<uint32_t>(indices.size()) - coarse.firstIndex;
  }

  auto result = std::make_shared<Mesh>();
  result->name = mesh.name;
  result->skeleton = mesh.skeleton;
  result->bones = mesh.bones;
  for (const Corner& corner : corners) {
    MeshVertex vertex = mesh.vertices[corner.first];
    vertex.position = corner.position / static_cast<float>(corner.count);
    if (glm::dot(corner.normal, corner.normal) > 1e-12f) vertex.normal = glm::normalize(corner.normal);
    result->vertices.push_back(vertex);
    if (!mesh.influences.empty()) result->influences.push_back(mesh.influences[corner.first]);
  }
  result->indices = std::move(indices);
  result->parts = std::move(parts);
  result->Changed();
  return result;
}

}  // namespace

const Mesh& Mesh::Coarse(float cell) const {
  if (!(cell > 0) || indices.empty()) return *this;
  const int level =
      std::clamp(static_cast<int>(std::floor(std::log2(cell))), kFinestLevel - 1, kCoarsestLevel);
  // A mesh that the game keeps changing would be welded afresh for every change: it is drawn as it is.
  if (level < kFinestLevel || weldedChanges > kMostWeldedChanges) return *this;
  auto found = std::ranges::find(coarser, level, &Coarser::level);
  if (found == coarser.end()) found = coarser.insert(coarser.end(), {level, ~0u, nullptr});
  if (found->revision != revision) {
    weldedChanges += found->revision != ~0u;
    found->revision = revision;
    found->mesh = Welded(*this, std::ldexp(1.f, level));
    // Too little saved to be worth a mesh of its own.
    if (found->mesh->indices.size() * 10 > indices.size() * 9) found->mesh = nullptr;
  }
  return found->mesh ? *found->mesh : *this;
}

}  // namespace Engine
