#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/canvas.h"
#include "games/merge/board/drag_and_drop.h"
#include "games/merge/data/data_slots.h"
#include "games/merge/ui/rate_us_helper.h"
#include "ui/items/ui_item.h"

namespace Qavo::Merge {

// The unit in a cell: first a falling box, then a ship to drag. It lives as long as its cell holds the same
// unit, so any change of a cell that it makes may destroy it before that call returns.
class ItemUnitMergeGames : public UIItem, public IDraggableObject, public IDroppableObject {
 public:
  static void Describe(Fields<ItemUnitMergeGames>& fields);

  // [DataSlot]
  void Initialize(const Parameters& parameters) override;
  void UpdateInfo();
  // Opens the box, if it has landed.
  void SetNormal();
  void PutIntoWay();
  // Ends the show of a merge into this unit, which its records hold already. Does nothing otherwise.
  void OnMerge();
  bool Merging() const { return mergingInto; }

  std::string Icon() const override;
  DraggableObjectType Type() const override { return DraggableObjectType::Unit; }
  void OnStartDragObject() override;
  void OnDropObject() override { canvasGroup->alpha = 1; }
  // Swaps with a unit of another level, and merges with one of its own.
  void OnDropObject(IDraggableObject& draggable) override;

  // The unit that is being dragged, if it is still free to go anywhere; otherwise null.
  static ItemUnitMergeGames* Of(IDraggableObject& draggable);

  Handle<Image> caseImage, icon0, icon1;
  Handle<SceneObject> parachute;  // shown while the box falls
  Handle<Text> level;
  Handle<SceneObject> levelLabel;
  Handle<Button> mainButton, returnButton;
  Handle<CanvasGroup> canvasGroup;
  Handle<Canvas> canvas;
  Shared<Sprite> caseUsual, caseShop, caseGold;
  RateUsHelperMergeGames rateUsHelper;
  int soundMerge = 1, effectMerge = 1, effectMergeHighlighter = 13;
  int soundOpenCase = 5, effectOpenCase = 5;
  int soundLandingCase = 8, effectLandingCase = 8;
  int soundReturnUnit = 9, soundPutUnitToWay = 2;

  Handle<DataSlot> dataSlot;
  std::string unitId;  // the unit that this view was made for

 private:
  void OnDestroyed() override;

  bool Is(UnitState state) const {
    return dataSlot && dataSlot->unitId == unitId && dataSlot->state == state;
  }
  bool IsIdle() const { return Is(UnitState::Normal) && !mergingInto; }
  void Fall();
  void OnLanding();
  void OnReturnClick();
  void OnStartDrag();
  void OnEndDrag();
  void OnDrop();
  void OnPointerDown() { Log::Info("{} on mouse click!", Owner()->name); }
  void OnPointerUp() { Log::Info("{} OnPointerUp!", Owner()->name); }
  void OnPointerClick() { SetNormal(); }
  void OnSetDraggable(IDraggableObject* draggable);
  void Merge(DataSlot& source, ReferenceUnit& next);
  void AnnounceFirst(ReferenceUnit& unit);

  Service<IDragAndDropController> dragAndDrop;
  Handle<ParticleSystem> highlighter;
  Handle<ReferenceUnit> mergingInto;
  bool landed = false;
  bool twinOffered = false;  // a unit like this one is being dragged
};

}  // namespace Qavo::Merge
