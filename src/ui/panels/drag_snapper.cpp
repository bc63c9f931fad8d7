/*
 * Turns an item number into a scroll position from 0 to 1 and glides there. One routine handle
 * holds the glide, so a new snap or a drag stops the one before it.
 */
#include "ui/panels/drag_snapper.h"

namespace Qavo {

void DragSnapper::Describe(Fields<DragSnapper>& fields) {
  fields.Optional("scrollRect", &DragSnapper::scrollRect)
      .Optional("direction", &DragSnapper::direction)
      .Optional("itemCount", &DragSnapper::itemCount)
      .Optional("curve", &DragSnapper::curve)
      .Optional("speed", &DragSnapper::speed)
      .Optional("speedInterpolation", &DragSnapper::speedInterpolation)
      .Optional("elementSize", &DragSnapper::elementSize)
      .Operation("SetItem", &DragSnapper::SetItem)
      .Operation("NextItem", &DragSnapper::NextItem);
}

void DragSnapper::OnCreated() {
  if (!scrollRect) scrollRect = GetComponent<ScrollView>();
  if (!scrollRect) return;
  scrollRect->onDragStart.Add(this, [this] { snap.Stop(); });
  scrollRect->onDragEnd.Add(this, [this] { snap.Stop(); });
}

void DragSnapper::SetItemCount(int count) {
  itemCount = count;
  // With speedInterpolation 8, 16 items give half a scroll range a second. The floor of 1 keeps a
  // count of 0 from dividing by zero.
  speed = speedInterpolation / std::max(count, 1);
}

float DragSnapper::Delta() const { return itemCount == elementSize ? 0 : 1 / (itemCount - elementSize); }

int DragSnapper::GetTargetPosition() const {
  return scrollRect && Delta() != 0 ? RoundToInt(Position() / Delta()) : 0;
}

void DragSnapper::Snap(int position) {
  snap.Stop();
  if (!scrollRect) return Log::Error("Scroll Rect can not be null");
  if (itemCount < 2) return;

  // Centres the item: with 10 items and 3.75 visible, Delta() is 0.16, and item 4 goes to 0.16 *
  // (4 - 1.875 + 0.5) = 0.42.
  float end = Delta() * (position - elementSize / 2 + 0.5f);
  // The last two items go to the very end and, below, the first two to the start. The start is
  // tested last, so it wins in a list of two.
  if (position > itemCount - 3) {
    position = itemCount - 1;
    end = 1;
  }
  if (position <= 1) end = 0;
  snap = StartRoutine(Glide(end));
}

Routine DragSnapper::Glide(float end) {
  const float start = Position();
  // A speed of 0 or less gives no duration, so the view jumps at once.
  const float duration = speed > 0 ? std::abs(end - start) / speed : 0;
  for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
    SetPosition(Lerp(start, end, curve.Evaluate(elapsed / duration)));
    co_await NextFrame();
  }
  // The loop ends before the curve is read at its end, so this lands exactly on the target.
  SetPosition(end);
}

void DragSnapper::SetPosition(float position) const {
  if (direction == SnapDirection::Horizontal) return scrollRect->SetHorizontalPosition(position);
  scrollRect->SetVerticalPosition(position);
}

}  // namespace Qavo
