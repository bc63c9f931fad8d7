#pragma once

#include "engine/content/bound_event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace Engine {

// Moves `content` behind its own rectangle by drag and wheel, with inertia and springy ends. Add a Clip to
// hide what sticks out. Drag handlers on the same object hear the same drags.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  // (0, 0) shows the content's bottom left, (1, 1) its top right. Both run pending layouts first.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  bool CatchesPointer() const override { return true; }

  Handle<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;
  Vec2 velocity{0};                 // canvas units a second
  BoundEvent<Vec2> onValueChanged;  // the normalised position, at most once a frame
  BoundEvent<> onDragStart, onDragEnd;

 private:
  // The shifts of the content that bring it to either end. They are equal when it fits.
  struct Travel {
    Vec2 least, most;

    Vec2 Clamp(Vec2 shift) const { return glm::clamp(shift, least, most); }
  };

  void OnLateFrame() override;
  void OnDisabled() override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnDragStart(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  Vec2 Axes() const { return {horizontal, vertical}; }
  Travel TravelLeft() const;
  Vec2 CurrentPosition() const;
  void SetPosition(int axis, float position);
  void Shift(Vec2 shift);
  bool IsNewlyTouched() const;
  void Coast(float seconds);

  bool dragging = false;
  Vec2 draggedThisFrame{0};
  Vec2 wheelLeft{0};
  std::optional<Vec2> reportedAt;
};

}  // namespace Engine
