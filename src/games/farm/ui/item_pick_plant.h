#pragma once

#include "games/farm/data/plants.h"
#include "games/farm/data/slot.h"
#include "ui/items/ui_item.h"

namespace Qavo::Farm {

// A plant's card, with the parts it has collected of its level.
class ItemPickPlant : public UIItem {
 public:
  static void Describe(Fields<ItemPickPlant>& fields);

  // [Page, DataPlant or none]. On PickPlant also [DataSlotFarm, Vec2 size]; on Crops, a true unlocks one
  // part.
  void Initialize(const Parameters& parameters) override;

  Handle<SceneObject> fullLock;
  Handle<SceneObject> lockTL, lockTR, lockBL, lockBR;  // cover the parts of a plant that is not grown
  Handle<Image> partBgr, lineV, lineH;                 // inactive, to be copied
  Handle<SceneObject> bgrPartsParent, linesParent;
  Handle<Image> inner, border, icon;
  Handle<Button> button;
  Handle<SceneObject> profitBonus;
  Handle<Text> title, fullLockText, profitBonusText, countText;

 private:
  void UpdateUI();
  void UpdateCount();
  void UpdateProfitBonus();
  void UpdateParts(int side);
  void UpdateLines(int side);
  void AnimatePart();
  void Fade(Image* image, Color to);
  void OnClick();
  std::array<SceneObject*, 4> Covers() const { return {lockTL, lockTR, lockBL, lockBR}; }

  Handle<DataPlant> dataPlant;
  Handle<DataSlotFarm> dataSlot;
  std::vector<Handle<Image>> parts, lines;
};

}  // namespace Qavo::Farm
