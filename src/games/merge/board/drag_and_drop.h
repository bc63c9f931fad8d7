#pragma once

#include "core/registry/static_behaviour.h"
#include "ui/ui_base.h"

namespace Qavo::Merge {

NAMED_ENUM(DraggableObjectType, None = 0, Unit = 1);

class IDraggableObject {
 public:
  virtual ~IDraggableObject() = default;

  virtual std::string Icon() const = 0;  // the picture that follows the finger
  virtual DraggableObjectType Type() const = 0;
  virtual void OnStartDragObject() = 0;
  // It has been dropped on something, which is about to be told.
  virtual void OnDropObject() = 0;
};

class IDroppableObject {
 public:
  virtual ~IDroppableObject() = default;

  virtual void OnDropObject(IDraggableObject& draggable) = 0;
  // For the drop event of the target's template.
  void OnDrop();
};

class IDragAndDropController {
 public:
  static constexpr StaticType kKey = StaticType::DragAndDropController;
  virtual ~IDragAndDropController() = default;

  virtual void StartDragObject(IDraggableObject* draggable) = 0;
  virtual void DropObject(IDroppableObject* target) = 0;
  // Ignored unless that is what is being dragged.
  virtual void EndDragObject(IDraggableObject* draggable) = 0;

  Signal<IDraggableObject*> OnSetDraggable;  // null when the drag is over
};

// Carries the dragged object to its target, and tells the hub of each change with DragEvent.
class DragAndDropController : public StaticBehaviour, public IDragAndDropController {
 public:
  StaticType ServiceKey() const override { return kKey; }
  void StartDragObject(IDraggableObject* draggable) override { SetDraggable(draggable); }
  void DropObject(IDroppableObject* target) override;
  void EndDragObject(IDraggableObject* draggable) override;

 private:
  void SetDraggable(IDraggableObject* draggable);

  Handle<IDraggableObject> draggableObject;
};

// Draws what is being dragged under the finger.
class PanelDrag : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelDrag>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Rect> rect;
  Handle<Image> icon;

 private:
  void Start() override;
  void OnFrame() override;

  bool drag = false;
};

}  // namespace Qavo::Merge
