#include "engine/render/mesh/mesh.h"

#include <algorithm>
#include <cmath>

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
  result = vertices;
  for (size_t i = 0; i < result.size(); ++i) {
    const Influence& influence = influences[i];
    Mat4 matrix = palette[influence.bones[0]];
    if (influence.weights[0] < 1) {
      matrix *= influence.weights[0];
      for (int k = 1; k < 4; ++k) matrix += palette[influence.bones[k]] * influence.weights[k];
    }
    result[i].position = matrix * Vec4(result[i].position, 1);
    result[i].normal = matrix * Vec4(result[i].normal, 0);
  }
}

}  // namespace Engine
