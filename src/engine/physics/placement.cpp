/*
 * Builds a placement by walking from an object up through its parents, applying each parent's
 * local values to the result so far.
 */
#include "engine/physics/placement.h"

#include "engine/scene/scene_object.h"

namespace Engine {

Placement Placement::Within(const SceneObject& object, const SceneObject* ancestor) {
  if (&object == ancestor) return {};
  Placement result{object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
  for (const SceneObject* up = object.Parent(); up && up != ancestor; up = up->Parent()) {
    const Placement parent{up->LocalPosition(), up->LocalRotation(), up->LocalScale()};
    // Scales multiply axis by axis, so the shear of a turned child under uneven scale is left out.
    result = {parent.Apply(result.position), parent.rotation * result.rotation, parent.scale * result.scale};
  }
  return result;
}

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace Engine
