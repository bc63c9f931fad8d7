/*
 * Poses a skeleton by laying a clip's tracks over copies of its nodes and multiplying the local
 * matrices down the tree. One pass is enough because parents come before their children; the
 * stored nodes stay at rest.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"

namespace Engine {
namespace {

// A relative track builds on what the node holds so far. Properties other than these three are
// passed over.
void ApplyTrack(const Track& track, float time, Skeleton::Node& node) {
  const Vec4 value = track.Sample(time);
  if (track.property == TrackProperty::Position) {
    node.position = track.relative ? node.position + Vec3(value) : Vec3(value);
  } else if (track.property == TrackProperty::Rotation) {
    node.rotation = track.relative ? node.rotation * ToRotation(value) : ToRotation(value);
  } else if (track.property == TrackProperty::Scale) {
    node.scale = track.relative ? node.scale * Vec3(value) : Vec3(value);
  }
}

}  // namespace

std::vector<Mat4> Skeleton::Pose(const AnimationClip* clip, float time) const {
  std::vector<Mat4> matrices;
  matrices.reserve(nodes.size());
  for (Node node : nodes) {
    for (size_t i = 0; clip && i < clip->tracks.size(); ++i) {
      if (clip->tracks[i].target == node.name) ApplyTrack(clip->tracks[i], time, node);
    }
    const Mat4 local = Compose(node.position, node.rotation, node.scale);
    // The parent's matrix is already in model space, so one product covers all ancestors.
    matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
  }
  return matrices;
}

}  // namespace Engine
