/*
 * Shows a weapon's model scaled and centred to fill a sphere around the root; asking for the same
 * weapon again returns the model already there.
 */
#include "games/shooter/ui/hangar/weapon_viewer.h"

#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo::Shooter {

Model* WeaponViewer::SetModel(const Parameters& parameters) {
  if (shown == parameters.Get<IWeaponEntity>()) return model;
  shown = parameters.Get<IWeaponEntity>();
  if (model) model->DestroySelf();
  model = ModelSwitcher::SetModel(parameters);
  const auto* renderer = model ? model->GetComponentInChildren<MeshRenderer>(Inactive::Include) : nullptr;
  if (!renderer) return model;
  const BoundingSphere bounds = renderer->WorldBounds();
  // With radius 1, a root scale of 2 and bounds of radius 4, the factor is 0.5. The offset from
  // the centre shrinks by it too, because scaling happens about the object's own origin.
  const float scale = radius * Root()->WorldScale().x / bounds.radius;
  SceneObject& object = *model->Owner();
  object.SetLocalPosition((object.LocalPosition() - Root()->ToLocalPoint(bounds.center)) * scale);
  object.SetLocalScale(object.LocalScale() * scale);
  return model;
}

}  // namespace Qavo::Shooter
