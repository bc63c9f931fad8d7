#include "engine/render/mesh/mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

#include "engine/base/background.h"
#include "engine/base/log.h"
#include "engine/render/mesh/mesh_folds.h"
#include "engine/render/mesh/model_file.h"
#include "engine/render/mesh/primitives.h"

namespace Engine {

BoundingSphere Transformed(const BoundingSphere& sphere, const Mat4& matrix) {
  return {matrix * Vec4(sphere.center, 1), sphere.radius * Stretch(matrix)};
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
  foldsFrom = 0;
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

constexpr int kFinestLevel = -6;  // a cell of 1/64
constexpr int kCoarsestLevel = 4;
constexpr size_t kLevels = kCoarsestLevel - kFinestLevel + 1;
constexpr int kMostCoarsenedChanges = 4;

// floor(log2(cell)), kept within one level of either end, for a positive cell. The float's exponent gives
// it, save for a cell a hair below a power of two, whose logarithm rounds up to that power's.
int LevelOf(float cell) {
  const auto bits = std::bit_cast<uint32_t>(cell);
  constexpr uint32_t kMantissa = (1u << 23) - 1;
  const int level = (bits & kMantissa) < kMantissa - 0x7f ? static_cast<int>(bits >> 23) - 127
                                                          : static_cast<int>(std::floor(std::log2(cell)));
  return std::clamp(level, kFinestLevel - 1, kCoarsestLevel);
}

}  // namespace

// One revision of a mesh as the background folds it. The mesh and the worker share it; its fields are the
// worker's while `working` is set, apart from `asked` and `made`, which the lock guards.
struct Mesh::Folding {
  Folding(const Mesh* owner, uint32_t revision) : owner(owner), revision(revision) {}

  // In the background: the folds, then each level asked for. The shape is let go once nothing is left to do.
  static void Work(const Shared<Folding>& self) {
    std::unique_lock lock(self->mutex);
    // Left off as soon as the mesh has changed or gone.
    while (!self->asked.empty() && self.use_count() > 1) {
      const int level = self->asked.front();
      self->asked.erase(self->asked.begin());
      lock.unlock();
      std::optional<MeshShape> folded;
      std::optional<int> firstLevel;
      try {
        if (!self->folds) {
          self->folds = std::make_unique<MeshFolds>(*self->shape);
          // The finest level that folds anything: every finer one gives the mesh as it is.
          firstLevel = kFinestLevel;
          while (*firstLevel <= kCoarsestLevel && self->folds->Within(std::ldexp(1.f, *firstLevel)) == 0)
            ++*firstLevel;
        }
        const size_t count = self->folds->Within(std::ldexp(1.f, level));
        if (count > 0) folded = self->folds->Fold(*self->shape, count);
        // Too little saved to be worth a mesh of its own.
        if (folded && folded->indices.size() * 10 > self->shape->indices.size() * 9) folded.reset();
      } catch (const std::exception&) {
        folded.reset();
      }
      lock.lock();
      if (firstLevel) self->firstLevel = firstLevel;
      self->made.emplace_back(level, std::move(folded));
    }
    self->asked.clear();
    self->shape.reset();
    self->working = false;
  }

  const Mesh* const owner;  // a copy of the mesh folds afresh
  const uint32_t revision;
  std::unique_ptr<const MeshShape> shape;
  std::unique_ptr<const MeshFolds> folds;
  std::mutex mutex;
  std::vector<int> asked;
  std::vector<std::pair<int, std::optional<MeshShape>>> made;
  std::optional<int> firstLevel;  // the finest that folds anything, or one past the coarsest
  bool working = false;
};

const Mesh& Mesh::Folded(float cell) const {
  if (!(cell > 0) || indices.empty()) return *this;
  if (!folding || folding->owner != this || folding->revision != revision) {
    // A mesh that the game keeps changing would be folded afresh for every change: it is drawn as it is.
    if (coarsenedChanges > kMostCoarsenedChanges) return *this;
    coarsenedChanges += folding != nullptr;
    folding = std::make_shared<Folding>(this, revision);
    coarser.clear();
    foldsFrom = 0;
  }
  const int level = LevelOf(cell);
  if (level < kFinestLevel) return *this;

  if (coarser.empty()) coarser.resize(kLevels);
  Coarser& found = coarser[level - kFinestLevel];
  if (!found.asked) {
    found.asked = true;
    bool post = false;
    {
      const std::scoped_lock lock(folding->mutex);
      folding->asked.push_back(level);
      if (!folding->working) {
        folding->working = post = true;
        if (!folding->shape) folding->shape = std::make_unique<MeshShape>(MeshShape::Of(*this));
      }
    }
    if (post) Background::Post([work = folding] { Folding::Work(work); });
    if (!Background::WaitedFor()) return *this;
  }
  if (!found.ready) {
    if (Background::WaitedFor()) Background::Wait();
    std::vector<std::pair<int, std::optional<MeshShape>>> made;
    std::optional<int> firstLevel;
    {
      const std::scoped_lock lock(folding->mutex);
      made.swap(folding->made);
      firstLevel = folding->firstLevel;
    }
    for (auto& [madeLevel, shape] : made) {
      Coarser& entry = coarser[madeLevel - kFinestLevel];
      if (!entry.asked || entry.ready) continue;
      entry.ready = true;
      if (shape) entry.mesh = std::move(*shape).Into(*this);
    }
    // Short of a power of two by more than LevelOf reads as that power.
    if (firstLevel)
      foldsFrom = *firstLevel > kCoarsestLevel ? std::numeric_limits<float>::infinity()
                                               : std::ldexp(0.99f, *firstLevel);
  }
  return found.ready && found.mesh ? *found.mesh : *this;
}

}  // namespace Engine
