/*
 * Keeps uploaded geometry for meshes at rest and at frames of their clips, so that copies in the
 * same pose share it. BakedPose::Nearest snaps a time to a frame, Key finds the entry, and Of
 * fills it through Vertices when the mesh's revision has changed. NextView comes before each view
 * and lets the passing and placed geometry be used again.
 */
#include "engine/render/mesh/gl/geometry_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/animation/skeleton.h"

namespace Engine {

BakedPose BakedPose::Nearest(const Mesh& mesh, const ClipSample* sample, float framesPerSecond) {
  if (!sample) return {&mesh};
  const AnimationClip& clip = *sample->clip;
  if (clip.length <= 0) return {&mesh, &clip};
  // A clip of 0.5 s at 18 a second has 9 frames; time 0.26 is frame 4.68, so 5, which lies at
  // 0.278 s.
  const float frames = std::max(1.0f, std::round(clip.length * framesPerSecond));
  return {&mesh, &clip, std::round(sample->time / clip.length * frames) / frames * clip.length};
}

uint64_t BakedPose::Key() const {
  const uint64_t clipBits = clip ? clip->Serial() & 0xffff : 0;
  const uint64_t timeBits = static_cast<uint64_t>(time * 200) & 0xffff;
  return uint64_t{mesh->Serial()} << 32 | clipBits << 16 | timeBits;
}

void BakedPose::Vertices(std::vector<MeshVertex>& result) const {
  if (!clip) {
    result = mesh->vertices;
    return;
  }
  const std::vector<Mat4> nodes = mesh->skeleton->Pose(clip, time);
  std::vector<Mat4> palette;
  for (const Mesh::Bone& bone : mesh->bones) palette.push_back(nodes[bone.node] * bone.inverseBind);
  mesh->Skin(palette, result);
}

namespace Gl {

void GeometryCache::NextView() {
  constexpr uint32_t kViewsKept = 600;
  passingUsed = 0;
  placedUsed = 0;
  last = nullptr;
  if (++viewNumber % kViewsKept != 0) return;
  // At view 1200, entries last used before view 600 go.
  std::erase_if(entries, [&](const auto& entry) { return viewNumber - entry.second.lastUse > kViewsKept; });
}

const Geometry& GeometryCache::Of(const BakedPose& pose) {
  if (!last || pose.mesh != lastPose.mesh || pose.clip != lastPose.clip || pose.time != lastPose.time) {
    // Growing the map leaves its elements in place, so the pointer holds until NextView, which
    // drops it before erasing.
    last = &entries[pose.Key()];
    lastPose = pose;
  }
  Entry& entry = *last;
  entry.lastUse = viewNumber;
  if (entry.revision != pose.mesh->Revision()) {
    entry.revision = pose.mesh->Revision();
    pose.Vertices(scratch);
    entry.geometry.Upload(scratch, pose.mesh->indices);
  }
  return entry.geometry;
}

const Geometry& GeometryCache::Passing(std::span<const MeshVertex> vertices,
                                       std::span<const uint32_t> indices) {
  // A deque grows without moving its elements, so references given out earlier in the view stay
  // valid.
  if (passingUsed == passing.size()) passing.emplace_back();
  passing[passingUsed].Stream(vertices, indices);
  return passing[passingUsed++];
}

Geometry& GeometryCache::Placed() {
  if (placedUsed == placed.size()) placed.emplace_back();
  return placed[placedUsed++];
}

}  // namespace Gl
}  // namespace Engine
