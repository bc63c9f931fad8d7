#pragma once

#include "games/merge/board/drag_and_drop.h"
#include "games/merge/ui/screen_helpers.h"

namespace Qavo::Merge {

// Buys, with one tap, the unit that the current pace names.
class ButtonFastBuyUnitMergeGames : public UIBase {
 public:
  static void Describe(Fields<ButtonFastBuyUnitMergeGames>& fields);

  Handle<Button> button;
  Handle<Image> iconUnit;
  Handle<Text> level, price;
  Handle<SceneObject> noSlotsCaptionPanel;
  int timeToShowNoSlotCaption = 2;  // seconds

 private:
  void Start() override;
  void UpdateInfo();
  void FastBuy();

  TimedCaption noSlotsCaption;
};

// Throws away the unit that is dropped on it, for nothing in return.
class ButtonRemoveUnitMergeGames : public UIBase, public IDroppableObject {
 public:
  static void Describe(Fields<ButtonRemoveUnitMergeGames>& fields);
  void OnDropObject(IDraggableObject& draggable) override;

  int soundRemoveUnit = 16;
  int effectRemoveUnit = 16;
  std::string hint;  // the key of a toast for the player who taps it instead

 private:
  void ShowHint();
};

}  // namespace Qavo::Merge
