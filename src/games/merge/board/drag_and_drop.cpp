/*
 * Keeps the one object being dragged and hands it to the target that it is dropped on. Each change
 * goes through SetDraggable, which stores the object, sends DragEvent to the hub and then fires
 * OnSetDraggable. PanelDrag follows the hub message and moves its icon with the pointer.
 */
#include "games/merge/board/drag_and_drop.h"

#include "engine/widgets/pointer.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void IDroppableObject::OnDrop() {
  if (auto* controller = Instance<IDragAndDropController>()) controller->DropObject(this);
}

void DragAndDropController::DropObject(IDroppableObject* target) {
  if (IDraggableObject* dragged = draggableObject) {
    // Told before the target, whose reaction may change cells and so destroy the dragged view.
    dragged->OnDropObject();
    if (target) target->OnDropObject(*dragged);
  }
  SetDraggable(nullptr);
}

void DragAndDropController::EndDragObject(IDraggableObject* draggable) {
  if (draggable == draggableObject.Get()) SetDraggable(nullptr);
}

void DragAndDropController::SetDraggable(IDraggableObject* draggable) {
  draggableObject = draggable;
  Hub::Send(Message::DragEvent, {draggable});
  OnSetDraggable(draggable);
}

void PanelDrag::Describe(Fields<PanelDrag>& fields) {
  fields.Base<UIBase>().Required("rect", &PanelDrag::rect).Required("icon", &PanelDrag::icon);
}

void PanelDrag::Start() {
  Hub::Subscribe(this);
  SetVisible(icon, false);
}

void PanelDrag::Reaction(Message message, const Parameters& parameters) {
  if (message != Message::DragEvent) return;
  const auto* dragged = parameters.Get<IDraggableObject>();
  drag = dragged != nullptr;
  SetVisible(icon, drag);
  if (!drag) return;
  Owner()->SetAsLastSibling();
  SetSprite(icon, dragged->Icon());
  // Puts the icon under the pointer at once, not at the place where the last drag ended.
  OnFrame();
}

void PanelDrag::OnFrame() {
  if (drag) rect->Owner()->SetPosition(Vec3(Pointer::Current().position, 0));
}

}  // namespace Qavo::Merge
