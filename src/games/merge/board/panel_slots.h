#pragma once

#include "engine/widgets/layout_groups.h"
#include "games/merge/board/item_unit.h"

namespace Qavo::Merge {

// One cell of the grid, with the view of its unit.
class ItemSlotMergeGames : public UIItem, public IDroppableObject {
 public:
  static void Describe(Fields<ItemSlotMergeGames>& fields);

  // [DataSlot, int width, int height]
  void Initialize(const Parameters& parameters) override;
  // A free cell takes the unit, once the tutorial is over.
  void OnDropObject(IDraggableObject& draggable) override;

  Handle<LayoutElement> layoutElement;
  Handle<Image> normalSlot;
  Handle<SceneObject> unitRoot;
  Handle<CanvasGroup> canvasGroup;
  int soundPutUnitToSlot = 13;

  Handle<DataSlot> dataSlot;
  Handle<ItemUnitMergeGames> unit;

 private:
  void OnChangeItem();
};

class ItemSlotsRowMergeGames : public UIItem {
 public:
  // [int index]
  void Initialize(const Parameters& parameters) override;
};

// The board on the screen. The grid is rebuilt when the number of cells changes; each cell refreshes itself.
class PanelSlots : public UIBase {
 public:
  struct Shape {
    int perRow;
    int cellWidth, cellHeight;
  };

  static void Describe(Fields<PanelSlots>& fields);

  // While the board can still grow, it leaves room for one more cell.
  static Shape ShapeFor(int cells, int64_t maxSlots, Vec2 room, float spacing);
  // Null for a cell that is not on the board.
  ItemSlotMergeGames* ViewOf(const DataSlot* slot) const;

  Handle<Rect> root;
  Handle<Column> verticalLayoutGroup;  // its spacing counts in both directions

 private:
  void Start() override;
  void OnLateFrame() override;
  void UpdateSlots();
  Shape CurrentShape() const;

  Handle<DataSlots> dataSlots;
  ItemList<ItemSlotsRowMergeGames> slotsRows;
  ItemList<ItemSlotMergeGames> slots;
  Vec2 fittedTo{0};
};

}  // namespace Qavo::Merge
