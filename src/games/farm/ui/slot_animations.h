#pragma once

#include "games/farm/ui/slot_layouts.h"
#include "ui/ui_base.h"

namespace Qavo::Farm {

// One drawn plant. Motions move `plant`; the sideways ones take `shadow` along.
class PlantPair : public UIBase {
 public:
  static void Describe(Fields<PlantPair>& fields);

  Handle<Image> plant, shadow;
};

// The little field of plant pictures in a slot. At the harvest they are taken one by one.
class SlotAnimations : public UIBase {
 public:
  static void Describe(Fields<SlotAnimations>& fields);

  // Adds a whole layout of copies of `plantRect`, each with its motion.
  void PlantImages(const ReferencePlant& plant);
  void Clear();
  // Takes a picture off the list, along with any that rides on it. Null when none is left.
  PlantPair* TakeRandom();

  Handle<PlantPair> plantRect;  // inactive; it must already show the plant
  Handle<SceneObject> plantsParent;
  std::vector<Handle<PlantPair>> items;

 private:
  PlantPair* CloneImage(const Placement& placement, float seedsScale);
};

}  // namespace Qavo::Farm
