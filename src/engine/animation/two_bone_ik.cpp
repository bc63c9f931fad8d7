/*
 * Bends a limb by treating it as a triangle whose side lengths are known. It finds where the joint
 * belongs, swings the upper bone to put it there, then swings the lower one to bring the end to
 * the target.
 */
#include "engine/animation/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kTiny = 1e-4f;

// Turns `bone` about its own origin so that the point `from` comes in line with `to`.
void Swing(SceneObject& bone, Vec3 from, Vec3 to) {
  const Vec3 origin = bone.Position();
  bone.SetRotation(FromToRotation(from - origin, to - origin) * bone.Rotation());
}

}  // namespace

void ReachWithLimb(SceneObject& end, Vec3 target, Vec3 bendHint) {
  SceneObject* lower = end.Parent();
  SceneObject* upper = lower ? lower->Parent() : nullptr;
  if (!upper) return;

  const Vec3 shoulder = upper->Position(), elbow = lower->Position(), hand = end.Position();
  const float upperLength = glm::distance(shoulder, elbow), lowerLength = glm::distance(elbow, hand);
  const float distance = glm::distance(shoulder, target);
  // With a side this short there is no direction to normalise, so the limb stays as it is.
  if (std::min({upperLength, lowerLength, distance}) < kTiny) return;

  const Vec3 along = (target - shoulder) / distance;
  const auto across = [&](Vec3 direction) { return direction - along * glm::dot(direction, along); };
  // Points to the side the joint sticks out on, and vanishes for a straight limb, where the hint
  // then decides.
  const Vec3 bulge = glm::normalize(elbow - shoulder) - glm::normalize(hand - elbow);
  Vec3 bend = across(bulge + bendHint * 0.2f);
  if (glm::length(bend) < kTiny) bend = across(Vec3(along.y, along.z, -along.x) + Vec3(0.1f, 0, 0));

  const float reach =
      std::clamp(distance, std::abs(upperLength - lowerLength) + kTiny / 2, upperLength + lowerLength);
  // With lengths 3 and 4 and a reach of 5, the joint lies 1.8 along the line and 2.4 to the side.
  const float forward = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
  const float sideways = std::sqrt(std::max(0.0f, upperLength * upperLength - forward * forward));
  Swing(*upper, elbow, shoulder + along * forward + glm::normalize(bend) * sideways);
  // Reads the end's position again, because the first swing has moved it.
  Swing(*lower, end.Position(), shoulder + along * reach);
}

void PointLimb(SceneObject& end, Vec3 target) {
  if (end.Parent()) Swing(*end.Parent(), end.Position(), target);
}

}  // namespace Engine
