#pragma once

#include "battle/combat/collider_info.h"
#include "games/crowd/data/data_objects.h"

namespace Engine {
class MeshRenderer;
}

namespace Qavo::Crowd {

// Dresses a unit's model in a skin, and crowns it.
class CustomizerCrowd : public Component, public ICrowdCustomizer {
 public:
  static void Describe(Fields<CustomizerCrowd>& fields);

  // Of the unit's model; null when that has none.
  static CustomizerCrowd* Of(ColliderInfo& unit) { return static_cast<CustomizerCrowd*>(unit.Customizer()); }

  void SetData(DataUnitCrowd* skin, Shared<Material> newMaterial);
  void SetQuality(bool high);
  // Shows a material without making it the unit's own.
  void SetMaterial(Shared<Material> shown);
  // The crown is made when it is first needed: few of a round's units ever wear one.
  void EnableCrown(bool enable);

  Handle<MeshRenderer> renderer;
  Handle<SceneObject> crownRoot;
  int effectCrownId = -1;

  Shared<Material> material;
  Handle<DataUnitCrowd> dataUnit;

 private:
  Handle<SceneObject> effectCrown;
  bool hq = false;
};

// A unit in that skin, from the skin's template, with its model where it stands. Null, with an error, when
// there is no such template.
ColliderInfo* CreateUnit(DataUnitCrowd& skin, Shared<Material> material, Vec3 position, Quat rotation = {});

// Starts an effect as a child of `parent`, at its origin. Null when there is no such effect.
SceneObject* AttachEffect(int effectId, SceneObject* parent);

}  // namespace Qavo::Crowd
