/*
 * Builds the grid from the records of the board and keeps the view of a unit in each cell that has
 * one. PanelSlots watches the collection and rebuilds the rows when the number of cells differs,
 * while each cell watches its own DataSlot and refreshes or replaces its unit. A drop on a free
 * cell changes the records, and the views follow from that.
 */
#include "games/merge/board/panel_slots.h"

#include <cmath>

#include "games/merge/ui/screen_helpers.h"

namespace Qavo::Merge {
namespace {

constexpr int kFewestOblongCells = 6;

}  // namespace

void ItemSlotMergeGames::Describe(Fields<ItemSlotMergeGames>& fields) {
  fields.Base<UIBase>()
      .Required("layoutElement", &ItemSlotMergeGames::layoutElement)
      .Optional("normalSlot", &ItemSlotMergeGames::normalSlot)
      .Required("unitRoot", &ItemSlotMergeGames::unitRoot)
      .Required("canvasGroup", &ItemSlotMergeGames::canvasGroup)
      .Optional("soundPutUnitToSlot", &ItemSlotMergeGames::soundPutUnitToSlot)
      .Operation("OnDrop", &ItemSlotMergeGames::OnDrop);
}

void ItemSlotMergeGames::Initialize(const Parameters& parameters) {
  layoutElement->preferred = Vec2(parameters.Get<int>(0), parameters.Get<int>(1));
  dataSlot = parameters.Get<DataSlot>();
  Owner()->name = fmt::format("Slot[{}]", dataSlot->id);
  SetVisible(normalSlot, true);
  Watch(dataSlot, &ItemSlotMergeGames::OnChangeItem);
}

void ItemSlotMergeGames::OnChangeItem() {
  // A merge into the cell ends by showing what the cell holds then.
  if (Owner()->Doomed() || (unit && unit->Merging())) return;
  // The view is kept for the same unit, because a new one would not know that its box has landed
  // and would let it fall again.
  if (unit && unit->unitId == dataSlot->unitId) {
    unit->UpdateInfo();
  } else {
    if (unit) std::exchange(unit, nullptr)->DestroySelf();
    if (!dataSlot->IsFree()) unit = Create<ItemUnitMergeGames>(UIItemType::ItemUnit, unitRoot, {dataSlot});
  }
  canvasGroup->alpha = dataSlot->Holds(UnitState::Busy) ? 0.3f : 1;
}

void ItemSlotMergeGames::OnDropObject(IDraggableObject& draggable) {
  const auto* dragged = ItemUnitMergeGames::Of(draggable);
  if (!dragged || !dataSlot || !dataSlot->IsFree() || !IsTutorialOver()) return;
  // Comes before Clear, which may destroy the dragged view whose unitId is read here.
  dataSlot->SetUnit(dragged->unitId, UnitAction::Moved);
  dragged->dataSlot->Clear();
  PlaySound(soundPutUnitToSlot);
}

void ItemSlotsRowMergeGames::Initialize(const Parameters& parameters) {
  Owner()->name = fmt::format("Row[{}]", parameters.Get<int>());
}

void PanelSlots::Describe(Fields<PanelSlots>& fields) {
  fields.Base<UIBase>()
      .Required("root", &PanelSlots::root)
      .Required("verticalLayoutGroup", &PanelSlots::verticalLayoutGroup);
}

// With 5 cells of at most 12, 6 places make 3 rows of 2. A room of 320 by 500 with spacing 10
// gives 155 by 160 each, and fewer than 6 cells are made square, so 155 by 155.
PanelSlots::Shape PanelSlots::ShapeFor(int cells, int64_t maxSlots, Vec2 room, float spacing) {
  const int places = cells + (cells < maxSlots ? 1 : 0);
  // The minimum of 1 keeps the divisions below valid when there are no places at all.
  const int rows = std::max(static_cast<int>(std::ceil(std::sqrt(places))), 1);
  const int perRow = std::max((places + rows - 1) / rows, 1);
  const Vec2 count(perRow, rows);
  Vec2 size = (room - spacing * (count - 1.f)) / count;
  if (cells < kFewestOblongCells) size = Vec2(std::min(size.x, size.y));
  return {perRow, static_cast<int>(size.x), static_cast<int>(size.y)};
}

PanelSlots::Shape PanelSlots::CurrentShape() const {
  return ShapeFor(static_cast<int>(dataSlots->Items().size()), dataSlots->Reference()->maxSlots, root->Size(),
                  verticalLayoutGroup->spacing);
}

ItemSlotMergeGames* PanelSlots::ViewOf(const DataSlot* slot) const {
  const auto found =
      std::ranges::find_if(slots, [slot](const auto& view) { return view->dataSlot.Get() == slot; });
  return found == slots.end() ? nullptr : found->Get();
}

void PanelSlots::Start() {
  dataSlots = Board();
  Watch(dataSlots, &PanelSlots::UpdateSlots);
}

// The window may have been resized.
void PanelSlots::OnLateFrame() {
  if (!dataSlots || std::exchange(fittedTo, root->Size()) == root->Size()) return;
  // The cells per row depend on their number and not on the room, so a resize needs new sizes but
  // no new rows.
  const Shape shape = CurrentShape();
  for (ItemSlotMergeGames* view : slots)
    view->layoutElement->preferred = Vec2(shape.cellWidth, shape.cellHeight);
}

void PanelSlots::UpdateSlots() {
  const auto isCurrent = [this] { return slots.size() == dataSlots->Items().size(); };
  if (isCurrent()) return;
  // A merge under way would go with its view. Ending it changes the board, and so comes back here.
  for (ItemSlotMergeGames* view : std::vector(slots.begin(), slots.end())) {
    // Runs over a copy, since the end of a merge may lead to a nested UpdateSlots that refills the
    // list.
    if (view && view->unit) view->unit->OnMerge();
  }
  // A nested call may have rebuilt the grid already.
  if (isCurrent()) return;

  slots.Clear();
  slotsRows.Clear();
  const Shape shape = CurrentShape();
  const ItemSlotsRowMergeGames* row = nullptr;
  for (int index = 0; DataSlot * slot : dataSlots->Records()) {
    // With 3 per row, the cells 0, 3 and 6 each open a new row.
    if (index++ % shape.perRow == 0) {
      row = slotsRows.Add(UIItemType::ItemSlotsRow, root->Owner(), {static_cast<int>(slotsRows.size())});
    }
    if (row) slots.Add(UIItemType::ItemSlot, row->Owner(), {slot, shape.cellWidth, shape.cellHeight});
  }
}

}  // namespace Qavo::Merge
