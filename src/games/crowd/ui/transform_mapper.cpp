/*
 * Switches between a tournament's invitation and its table, and fills the table once there are
 * members. Init finds the data and Update picks the tab, then OnChangeTops builds the rows and
 * listens for changes only while it has none. A filled table is scrolled to the player's row.
 */
#include "games/crowd/ui/transform_mapper.h"

#include "core/registry/coroutines.h"

namespace Qavo::Crowd {

void TransformMapper::Describe(Fields<TransformMapper>& fields) {
  fields.Optional("refId", &TransformMapper::refId)
      .Required("parent", &TransformMapper::parent)
      .Required("enterTab", &TransformMapper::enterTab)
      .Required("topTab", &TransformMapper::topTab)
      .Required("button", &TransformMapper::button)
      .Optional("loading", &TransformMapper::loading)
      .Optional("scroll", &TransformMapper::scroll)
      .Optional("toggle", &TransformMapper::toggle);
}

// Of 100 rows, row 20 gives 25 as the lowest shown and so 1 - 0.25 = 0.75. Row 0 gives the top, 1,
// and row 90 reaches 95, which is within the margin of the end, so it gives 0.
float TransformMapper::ScrollPosition(int row, int rows) {
  constexpr int kMargin = 5;  // rows
  const int lowestShown = row + kMargin;
  if (lowestShown <= kMargin) return 1;
  return lowestShown < rows - kMargin ? 1 - static_cast<float>(lowestShown) / static_cast<float>(rows) : 0;
}

void TransformMapper::Init() {
  dataTop = GetData<DataTop>(ReferenceType::Tops, refId);
  if (!dataTop) return;
  button->onClick.AddOnce(this, &TransformMapper::OnClick);
  if (toggle) toggle->onValueChanged.AddOnce(this, &TransformMapper::OnEnable);
  Update();
}

void TransformMapper::Update() {
  SetVisible(enterTab, !dataTop->entered);
  SetVisible(topTab, dataTop->entered);
  OnChangeTops();
  dataTop->SaveLastPlace();
}

void TransformMapper::OnClick() {
  dataTop->Enter();
  Update();
}

void TransformMapper::OnChangeTops() {
  if (dataTop->entered) {
    items.Clear();
    myRow = -1;
    for (DataMember* member : dataTop->members->Records()) {
      // The size before the row is added is the index it will get.
      if (member->isMe) myRow = static_cast<int>(items.size());
      items.Add(UIItemType::ItemTop, parent, {member, dataTop->Reference()->Rewards()});
    }
    OnEnable(true);
  }
  if (items.empty()) {
    dataTop->OnChangedItem.AddOnce(this, &TransformMapper::OnChangeTops);
  } else {
    dataTop->OnChangedItem.Remove(this);
  }
  SetVisible(loading, items.empty());
}

void TransformMapper::OnEnable(bool enable) {
  if (enable && myRow >= 0 && scroll)
    StartStaticCoroutine(this, SetNormalized(ScrollPosition(myRow, static_cast<int>(items.size()))));
}

Routine TransformMapper::SetNormalized(float position) {
  // Rows added in this frame need a layout before the position can apply to them. The scroll view
  // is tested again because it may be gone after the wait.
  co_await NextFrame();
  if (scroll) scroll->SetVerticalPosition(position);
}

}  // namespace Qavo::Crowd
