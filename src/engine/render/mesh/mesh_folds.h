#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/mesh/mesh.h"

namespace Engine {

// What folding reads of a mesh and makes of it: plain values and no objects, so that the work may go on in
// the background while the mesh itself is drawn or changed.
struct MeshShape {
  static MeshShape Of(const Mesh& mesh);

  // `mesh`'s own, with these triangles, vertices and runs of indices for its parts.
  Shared<Mesh> Into(const Mesh& mesh) &&;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Mesh::Influence> influences;           // empty unless skinned
  std::vector<std::pair<uint32_t, uint32_t>> parts;  // the first index and count of each
  Vec3 size{0};                                      // of the bounds
};

// The ways to draw a mesh with fewer triangles, worked out once: a list of folds, cheapest first. A fold
// moves every corner at one point of the surface onto a neighbouring point, and the triangles between the two
// vanish. Every other triangle keeps its corners' normals, colours, texture places and bones, so flat faces
// stay flat and sharp edges sharp, and a skinned mesh bends as before: points that follow other bones are
// other points, and points on an open edge never move. A thin shape is folded by at most half its thickness,
// or its whole thickness on a skinned mesh (a figure, drawn coarser and seldom still), so that it never sinks
// through what it is set into.
//
// A fold's error is how far the surface moved, in the mesh's units, counted over every face that has met at
// either point so far. Errors never fall along the list.
class MeshFolds {
 public:
  explicit MeshFolds(const MeshShape& shape);
  explicit MeshFolds(const Mesh& mesh) : MeshFolds(MeshShape::Of(mesh)) {}

  // How many folds have an error of at most `error`.
  size_t Within(float error) const;

  // `mesh`, the one these were worked out for, with its first `count` folds made; its unused vertices go.
  Shared<Mesh> Fold(const Mesh& mesh, size_t count) const {
    return Fold(MeshShape::Of(mesh), count).Into(mesh);
  }
  MeshShape Fold(const MeshShape& shape, size_t count) const;

 private:
  struct Step {
    uint32_t from, to;  // points
    float error;
  };

  std::vector<uint32_t> pointOf;  // for each vertex
  std::vector<Vec3> points;
  std::vector<Step> steps;
};

}  // namespace Engine
