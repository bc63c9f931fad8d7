/*
 * Forwards each pointer event its object receives to the matching BoundEvent, without arguments.
 * The Wants answers come from which events have listeners, and they decide whether Pointer stops
 * at this object or climbs on to an ancestor.
 */
#pragma once

#include "engine/content/bound_event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace Engine {

// Lets a template bind pointer events to operations; Pointer::Current() has the details. Its rectangle
// catches the pointer, and events that nothing listens to pass on to its ancestors.
class PointerEvents : public Widget,
                      public IPressHandler,
                      public IClickHandler,
                      public IHoverHandler,
                      public IDragHandler,
                      public IDropHandler {
 public:
  static void Describe(Fields<PointerEvents>& fields);

  bool CatchesPointer() const override { return true; }

  BoundEvent<> onDown, onUp, onClick, onEnter, onExit, onDragStart, onDrag, onDragEnd, onDrop;

 private:
  // Looks at the event itself and at its `bound` part; either one is enough.
  static bool IsHeard(const BoundEvent<>& event) { return !event.Empty() || !event.bound.Empty(); }

  // An up goes only to the object that took the press, so listening to onUp alone must also claim
  // the press.
  bool WantsPress() const override { return IsHeard(onDown) || IsHeard(onUp); }
  bool WantsClick() const override { return IsHeard(onClick); }
  bool WantsDrop() const override { return IsHeard(onDrop); }
  bool WantsDrag(const PointerEvent&) const override {
    // Any one of the three claims the whole drag, and the ancestors then get none of it.
    return IsHeard(onDragStart) || IsHeard(onDrag) || IsHeard(onDragEnd);
  }

  void OnPointerDown(const PointerEvent&) override { onDown(); }
  void OnPointerUp(const PointerEvent&) override { onUp(); }
  void OnPointerClick(const PointerEvent&) override { onClick(); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(); }
  void OnPointerExit(const PointerEvent&) override { onExit(); }
  void OnDragStart(const PointerEvent&) override { onDragStart(); }
  void OnDrag(const PointerEvent&) override { onDrag(); }
  void OnDragEnd(const PointerEvent&) override { onDragEnd(); }
  void OnDrop(const PointerEvent&) override { onDrop(); }
};

}  // namespace Engine
