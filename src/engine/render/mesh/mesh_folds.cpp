#include "engine/render/mesh/mesh_folds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <queue>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/mesh/mesh.h"

namespace Engine {
namespace {

// A fold may turn no triangle further than this from where it faced before it.
constexpr double kMostTurnCosine = 0.5;
// A shape is never folded by more than this share of its thickness, so that a thin one set into another, a
// badge into a flag, never sinks out of sight.
constexpr double kMostThicknessShare = 0.5;
// A posed figure is drawn with coarser detail and seldom holds still: a thin piece of it, a cuff or a band,
// may sink into it as far as its whole thickness, but never through it.
constexpr double kMostFigureThicknessShare = 1;

// The squared distances of a point from a set of planes, summed.
class Quadric {
 public:
  void AddPlane(const glm::dvec3& normal, double offset) {
    const std::array<double, 4> plane{normal.x, normal.y, normal.z, offset};
    size_t k = 0;
    for (size_t i = 0; i < 4; ++i) {
      for (size_t j = i; j < 4; ++j) terms[k++] += plane[i] * plane[j];
    }
  }

  double Of(const Vec3& point) const {
    const std::array<double, 4> at{point.x, point.y, point.z, 1};
    double sum = 0;
    size_t k = 0;
    for (size_t i = 0; i < 4; ++i) {
      for (size_t j = i; j < 4; ++j) sum += (i == j ? 1 : 2) * terms[k++] * at[i] * at[j];
    }
    return std::max(sum, 0.0);
  }

  Quadric& operator+=(const Quadric& other) {
    for (size_t k = 0; k < terms.size(); ++k) terms[k] += other.terms[k];
    return *this;
  }

 private:
  std::array<double, 10> terms{};
};

// What makes corners one point: where they are and what moves them.
using PointKey = std::array<uint32_t, 11>;

PointKey KeyOf(const MeshShape& mesh, size_t vertex) {
  PointKey key{};
  // Adding zero makes -0 and 0 alike.
  const Vec3 position = mesh.vertices[vertex].position + Vec3(0.f);
  for (int axis = 0; axis < 3; ++axis) key[axis] = std::bit_cast<uint32_t>(position[axis]);
  if (vertex < mesh.influences.size()) {
    const Mesh::Influence& influence = mesh.influences[vertex];
    for (int k = 0; k < 4; ++k) {
      key[3 + k] = influence.bones[k];
      key[7 + k] = std::bit_cast<uint32_t>(influence.weights[k] + 0.f);
    }
  }
  return key;
}

glm::dvec3 AreaNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
  return glm::cross(glm::dvec3(b) - glm::dvec3(a), glm::dvec3(c) - glm::dvec3(a));
}

template <class Value>
void Append(std::string& bytes, const Value& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The folds of one mesh, found greedily: always the cheapest that is allowed, until none is left below
// `mostError`.
class Folder {
 public:
  struct Triangle {
    std::array<uint32_t, 3> at;
    bool alive = true;

    bool Has(uint32_t point) const { return std::ranges::find(at, point) != at.end(); }
  };

  // Points may fold only onto points of the same kind, and a shape by at most `thicknessShare` of its
  // thickness.
  Folder(std::span<const Vec3> points, std::vector<uint32_t> kinds, std::vector<Triangle> triangles,
         double thicknessShare)
      : points(points),
        kinds(std::move(kinds)),
        triangles(std::move(triangles)),
        alive(points.size(), true),
        locked(points.size(), false),
        around(points.size()),
        quadrics(points.size()) {
    // Points on an edge that is open, or that more than two faces share, stay where they are.
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    std::vector<std::vector<glm::dvec4>> planes(points.size());
    for (uint32_t t = 0; t < this->triangles.size(); ++t) {
      const auto& at = this->triangles[t].at;
      for (int k = 0; k < 3; ++k) {
        edges.emplace_back(std::minmax(at[k], at[(k + 1) % 3]));
        around[at[k]].push_back(t);
      }
      const glm::dvec3 normal = AreaNormal(points[at[0]], points[at[1]], points[at[2]]);
      const double length = glm::length(normal);
      if (!(length > 0)) continue;
      const glm::dvec4 plane(normal / length, -glm::dot(normal / length, glm::dvec3(points[at[0]])));
      // A face cut into several triangles counts once at each of its points.
      for (const uint32_t point : at) {
        std::vector<glm::dvec4>& seen = planes[point];
        const auto same = [&](const glm::dvec4& other) {
          return glm::dot(glm::dvec3(other), glm::dvec3(plane)) > 1 - 1e-9 &&
                 std::abs(other.w - plane.w) < 1e-6;
        };
        if (std::ranges::any_of(seen, same)) continue;
        seen.push_back(plane);
        quadrics[point].AddPlane(glm::dvec3(plane), plane.w);
      }
    }
    // The thickness of each connected shape: the least side of its box.
    std::vector<uint32_t> shape(points.size());
    std::iota(shape.begin(), shape.end(), 0u);
    const auto find = [&](uint32_t point) {
      while (shape[point] != point) point = shape[point] = shape[shape[point]];
      return point;
    };
    for (const auto& [a, b] : edges) shape[find(a)] = find(b);
    std::vector<BoundingBox> boxes(points.size(), {Vec3(INFINITY), Vec3(-INFINITY)});
    for (uint32_t point = 0; point < points.size(); ++point) {
      BoundingBox& box = boxes[find(point)];
      box.min = glm::min(box.min, points[point]);
      box.max = glm::max(box.max, points[point]);
    }
    mostCosts.resize(points.size());
    for (uint32_t point = 0; point < points.size(); ++point) {
      const Vec3 size = boxes[find(point)].Size();
      const double most = thicknessShare * std::min({size.x, size.y, size.z});
      mostCosts[point] = most * most;
    }

    std::ranges::sort(edges);
    for (size_t i = 0; i < edges.size();) {
      size_t end = i + 1;
      while (end < edges.size() && edges[end] == edges[i]) ++end;
      if (end - i != 2) locked[edges[i].first] = locked[edges[i].second] = true;
      i = end;
    }
  }

  std::vector<std::tuple<uint32_t, uint32_t, float>> Run(double mostError) {
    for (const Triangle& triangle : triangles) {
      for (int k = 0; k < 3; ++k) Offer(triangle.at[k], triangle.at[(k + 1) % 3]);
    }
    std::vector<std::tuple<uint32_t, uint32_t, float>> folds;
    float most = 0;
    while (!queue.empty() && queue.top().cost <= mostError * mostError) {
      const Candidate candidate = queue.top();
      queue.pop();
      const auto [stored, from, to] = candidate;
      if (!alive[from] || !alive[to]) continue;
      // The points may have taken in others' faces since it was offered.
      const double cost = Cost(from, to);
      if (cost > stored) {
        if (cost <= mostCosts[from]) queue.push({cost, from, to});
        continue;
      }
      if (!Allowed(from, to)) continue;
      Make(from, to);
      most = std::max(most, static_cast<float>(std::sqrt(cost)));
      folds.emplace_back(from, to, most);
    }
    return folds;
  }

 private:
  struct Candidate {
    auto operator<=>(const Candidate&) const = default;

    double cost;
    uint32_t from, to;
  };

  double Cost(uint32_t from, uint32_t to) const {
    return quadrics[from].Of(points[to]) + quadrics[to].Of(points[to]);
  }

  void Offer(uint32_t from, uint32_t to) {
    if (locked[from] || kinds[from] != kinds[to]) return;
    const double cost = Cost(from, to);
    if (cost <= mostCosts[from]) queue.push({cost, from, to});
  }

  // The points that share a living triangle with `point`, sorted.
  void Neighbours(uint32_t point, std::vector<uint32_t>& result) const {
    result.clear();
    for (const uint32_t t : around[point]) {
      if (!triangles[t].alive) continue;
      for (const uint32_t other : triangles[t].at) {
        if (other != point) result.push_back(other);
      }
    }
    std::ranges::sort(result);
    result.erase(std::unique(result.begin(), result.end()), result.end());
  }

  bool Allowed(uint32_t from, uint32_t to) {
    // The surface keeps its shape as a surface: the two points' common neighbours are exactly the far corners
    // of the triangles between them, so no sheet folds onto another.
    std::vector<uint32_t> between;
    for (const uint32_t t : around[from]) {
      const Triangle& triangle = triangles[t];
      if (!triangle.alive) continue;
      if (triangle.Has(to)) {
        for (const uint32_t other : triangle.at) {
          if (other != from && other != to) between.push_back(other);
        }
        continue;
      }
      std::array<Vec3, 3> corners;
      for (int k = 0; k < 3; ++k) corners[k] = points[triangle.at[k]];
      const glm::dvec3 before = AreaNormal(corners[0], corners[1], corners[2]);
      for (int k = 0; k < 3; ++k) {
        if (triangle.at[k] == from) corners[k] = points[to];
      }
      const glm::dvec3 after = AreaNormal(corners[0], corners[1], corners[2]);
      if (glm::dot(before, after) < kMostTurnCosine * glm::length(before) * glm::length(after)) return false;
    }
    if (between.empty()) return false;
    std::ranges::sort(between);
    between.erase(std::unique(between.begin(), between.end()), between.end());
    Neighbours(from, nearFrom);
    Neighbours(to, nearTo);
    size_t common = 0;
    for (size_t i = 0, j = 0; i < nearFrom.size() && j < nearTo.size();) {
      if (nearFrom[i] < nearTo[j]) {
        ++i;
      } else if (nearTo[j] < nearFrom[i]) {
        ++j;
      } else {
        ++common, ++i, ++j;
      }
    }
    return common == between.size();
  }

  void Make(uint32_t from, uint32_t to) {
    alive[from] = false;
    for (const uint32_t t : around[from]) {
      Triangle& triangle = triangles[t];
      if (!triangle.alive) continue;
      if (triangle.Has(to)) {
        triangle.alive = false;
        continue;
      }
      std::ranges::replace(triangle.at, from, to);
      around[to].push_back(t);
    }
    around[from].clear();
    std::erase_if(around[to], [&](uint32_t t) { return !triangles[t].alive; });
    quadrics[to] += quadrics[from];
    Neighbours(to, nearTo);
    for (const uint32_t other : nearTo) {
      Offer(to, other);
      Offer(other, to);
    }
  }

  std::span<const Vec3> points;
  std::vector<uint32_t> kinds;
  std::vector<Triangle> triangles;
  std::vector<bool> alive, locked;
  std::vector<std::vector<uint32_t>> around;  // the triangles at each point
  std::vector<Quadric> quadrics;
  std::vector<double> mostCosts;  // for folds from each point
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
  std::vector<uint32_t> nearFrom, nearTo;
};

}  // namespace

MeshShape MeshShape::Of(const Mesh& mesh) {
  MeshShape shape{mesh.vertices, mesh.indices, mesh.influences, {}, mesh.Bounds().Size()};
  shape.parts.reserve(mesh.parts.size());
  for (const Mesh::Part& part : mesh.parts) shape.parts.emplace_back(part.firstIndex, part.indexCount);
  return shape;
}

Shared<Mesh> MeshShape::Into(const Mesh& mesh) && {
  auto result = std::make_shared<Mesh>();
  result->name = mesh.name;
  result->skeleton = mesh.skeleton;
  result->bones = mesh.bones;
  result->vertices = std::move(vertices);
  result->indices = std::move(indices);
  result->influences = std::move(influences);
  for (size_t i = 0; i < parts.size() && i < mesh.parts.size(); ++i) {
    Mesh::Part& part = result->parts.emplace_back(mesh.parts[i]);
    part.firstIndex = parts[i].first;
    part.indexCount = parts[i].second;
  }
  result->Changed();
  return result;
}

MeshFolds::MeshFolds(const MeshShape& mesh) {
  // Points are numbered in the order of their keys, so that the folds never depend on hashing.
  std::vector<PointKey> keys;
  keys.reserve(mesh.vertices.size());
  for (size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) keys.push_back(KeyOf(mesh, vertex));
  std::vector<uint32_t> order(mesh.vertices.size());
  std::iota(order.begin(), order.end(), 0u);
  std::ranges::stable_sort(order, [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  pointOf.resize(order.size());
  // A point's kind is what moves it: the same bones with the same weights.
  std::map<std::span<const uint32_t>, uint32_t,
           decltype([](auto a, auto b) { return std::ranges::lexicographical_compare(a, b); })>
      kindOf;
  std::vector<uint32_t> kinds;
  for (size_t i = 0; i < order.size(); ++i) {
    const PointKey& key = keys[order[i]];
    if (i == 0 || key != keys[order[i - 1]]) {
      points.push_back(mesh.vertices[order[i]].position);
      kinds.push_back(kindOf.try_emplace(std::span(key).subspan(3), kindOf.size()).first->second);
    }
    pointOf[order[i]] = static_cast<uint32_t>(points.size() - 1);
  }

  std::vector<Folder::Triangle> triangles;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Folder::Triangle triangle{};
    bool valid = true;
    for (int k = 0; k < 3; ++k) {
      valid = valid && mesh.indices[i + k] < pointOf.size();
      if (valid) triangle.at[k] = pointOf[mesh.indices[i + k]];
    }
    const auto& at = triangle.at;
    if (valid && at[0] != at[1] && at[1] != at[2] && at[0] != at[2]) triangles.push_back(triangle);
  }
  // Beyond its own size a mesh has nothing left worth drawing.
  const double mostError = glm::length(mesh.size);
  const double thicknessShare = mesh.influences.empty() ? kMostThicknessShare : kMostFigureThicknessShare;
  Folder folder(points, std::move(kinds), std::move(triangles), thicknessShare);
  for (const auto& [from, to, error] : folder.Run(mostError)) steps.push_back({from, to, error});
}

size_t MeshFolds::Within(float error) const {
  return static_cast<size_t>(
      std::ranges::upper_bound(steps, error, {}, [](const Step& step) { return step.error; }) -
      steps.begin());
}

MeshShape MeshFolds::Fold(const MeshShape& mesh, size_t count) const {
  // Where each point ends up: a fold's target may itself be folded later on.
  std::vector<uint32_t> last(points.size());
  std::iota(last.begin(), last.end(), 0u);
  for (size_t i = std::min(count, steps.size()); i-- > 0;) last[steps[i].from] = last[steps[i].to];

  MeshShape result;
  const bool skinned = !mesh.influences.empty();
  std::vector<uint32_t> remap(mesh.vertices.size(), ~0u);
  // Corners that end up alike in every way become one vertex.
  std::unordered_map<std::string, uint32_t> byValue;
  std::string bytes;
  const auto vertexOf = [&](uint32_t index) {
    if (remap[index] != ~0u) return remap[index];
    MeshVertex vertex = mesh.vertices[index];
    vertex.position = points[last[pointOf[index]]];
    bytes.clear();
    for (const auto* values : {&vertex.position, &vertex.normal}) Append(bytes, *values);
    Append(bytes, vertex.uv);
    Append(bytes, vertex.color);
    if (skinned) {
      Append(bytes, mesh.influences[index].bones);
      Append(bytes, mesh.influences[index].weights);
    }
    const auto [found, isNew] = byValue.try_emplace(bytes, static_cast<uint32_t>(result.vertices.size()));
    if (isNew) {
      result.vertices.push_back(vertex);
      if (skinned) result.influences.push_back(mesh.influences[index]);
    }
    return remap[index] = found->second;
  };
  for (const auto& [first, indexCount] : mesh.parts) {
    const auto start = static_cast<uint32_t>(result.indices.size());
    const size_t end = std::min<size_t>(size_t{first} + indexCount, mesh.indices.size());
    for (size_t i = first; i + 2 < end; i += 3) {
      const std::array<uint32_t, 3> corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
      if (std::ranges::any_of(corners, [&](uint32_t index) { return index >= pointOf.size(); })) continue;
      const std::array<uint32_t, 3> at{last[pointOf[corners[0]]], last[pointOf[corners[1]]],
                                       last[pointOf[corners[2]]]};
      if (at[0] == at[1] || at[1] == at[2] || at[0] == at[2]) continue;
      for (const uint32_t index : corners) result.indices.push_back(vertexOf(index));
    }
    result.parts.emplace_back(start, static_cast<uint32_t>(result.indices.size()) - start);
  }
  return result;
}

}  // namespace Engine
