#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Engine {

class SceneObject;

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int id = 0;  // the touch's
  Vec2 position{0};
  Vec2 delta{0};  // since the previous event of this pointer
  Vec2 pressPosition{0};
  Handle<SceneObject> hit;      // the topmost object under the pointer
  Handle<SceneObject> dragged;  // the object whose drag handlers have this gesture
};

// A component takes pointer events by implementing these. An event goes to the topmost widget that catches
// the pointer, or else to its nearest ancestor with such a handler, and no further. All the enabled handlers
// on that object get it. On release the order is: up, click, drop, drag end.

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual bool WantsPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every down, wherever the pointer is by then; comes early when another object's drag takes over.
  virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  virtual bool WantsClick() const { return true; }
  // Pressed and released on this object, with no drag in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// These go to the object under the pointer and to all its ancestors, whether or not the pointer is held.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Asked once the pointer has moved far enough from where it was pressed.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnDragStart(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual bool WantsDrop() const { return true; }
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(Vec2 notches) = 0;
};

namespace Pointer {

// The object of the topmost widget that catches the pointer at a screen point.
SceneObject* HitAt(Vec2 point);

// The object whose handlers a tap or drag on `hit` would work, or none: a disabled control counts as none.
SceneObject* TapTargetOf(SceneObject* hit);

// Whether a widget catches the pointer at that point, or under the mouse or first finger.
bool IsOverUI(Vec2 point);
bool IsOverUI();

// The event being handled, or else the latest one: for operations bound in a template.
const PointerEvent& Current();

// Turns this frame's input into events. RegisterWidgets has it run each frame.
void Dispatch();
void Reset();

}  // namespace Pointer
}  // namespace Engine
