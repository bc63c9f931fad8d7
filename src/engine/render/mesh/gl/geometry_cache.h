#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh/gl/mesh_device.h"

namespace Engine {

class AnimationClip;
struct ClipSample;

// A mesh at rest, or at one of the evenly spaced frames of a clip.
struct BakedPose {
  static BakedPose Nearest(const Mesh& mesh, const ClipSample* sample, float framesPerSecond);

  // Tells it from all other poses of all meshes.
  uint64_t Key() const;

  void Vertices(std::vector<MeshVertex>& result) const;

  const Mesh* mesh = nullptr;
  const AnimationClip* clip = nullptr;
  float time = 0;
};

namespace Gl {

// Hands meshes and their poses to the driver when they are first drawn, and forgets those long out of sight.
class GeometryCache {
 public:
  // What was given out before may be gone after this.
  void NextView();

  const Geometry& Of(const BakedPose& pose);

  // For one view only.
  const Geometry& Passing(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
  // For placed vertices, which the caller streams into it before the view is drawn; for one view only.
  Geometry& Placed();

 private:
  struct Entry {
    Geometry geometry;
    uint32_t revision = ~0u;
    uint32_t lastUse = 0;
  };

  std::unordered_map<uint64_t, Entry> entries;
  // The entry last given out, for copies of one thing that come one after another; none after NextView.
  BakedPose lastPose;
  Entry* last = nullptr;
  std::deque<Geometry> passing, placed;
  size_t passingUsed = 0, placedUsed = 0;
  uint32_t viewNumber = 0;
  std::vector<MeshVertex> scratch;
};

}  // namespace Gl
}  // namespace Engine
