#pragma once

#include "engine/prelude.h"
#include "engine/widgets/scroll_view.h"

namespace Qavo {

NAMED_ENUM(SnapDirection, Horizontal = 0, Vertical = 1);

// Glides a scroll view to an item. A drag stops the glide, and does not start one.
class DragSnapper : public Component {
 public:
  static void Describe(Fields<DragSnapper>& fields);

  int ItemCount() const { return itemCount; }
  // Also makes the speed `speedInterpolation` items a second.
  void SetItemCount(int count);
  // The share of the scroll range that one item takes; 0 when exactly all of them fit.
  float Delta() const;

  void SetItem(int item) { Snap(item); }
  void NextItem(int step) { Snap(GetTargetPosition() + step); }
  void Snap(int position);
  // The item nearest to the present scroll position.
  int GetTargetPosition() const;

  Handle<ScrollView> scrollRect;  // the one on its own object unless set
  SnapDirection direction = SnapDirection::Horizontal;
  Curve curve = Curve::Linear({{0, 0}, {1, 1}});
  float speed = 8;  // scroll ranges a second
  float speedInterpolation = 8;
  float elementSize = 3.75f;  // items visible at once

 private:
  void OnCreated() override;
  Routine Glide(float end);
  float Position() const { return scrollRect->NormalizedPosition()[static_cast<int>(direction)]; }
  void SetPosition(float position) const;

  int itemCount = 1;
  RoutineHandle snap;
};

}  // namespace Qavo
