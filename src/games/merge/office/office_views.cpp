/*
 * Turns the profile's departments and rooms into scene objects once ProfileLoaded arrives, reports
 * presses on a room, and sets the store window's buttons. DepartmentsView builds a department from
 * its design's template, then calls Create on the DepartmentView found on it, which builds the
 * rooms under a root of its own.
 */
#include "games/merge/office/office_views.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"

namespace Qavo::Merge {
namespace {

// Yields null when the design is null or no object comes of its template. Either case is logged
// here, so callers just skip it.
SceneObject* Build(const Reference* design, SceneObject* parent, std::string name) {
  SceneObject* object = design ? Instantiate(Resources::LoadTemplate(design->prefab), parent) : nullptr;
  if (!object) Log::Error("'{}' has no template", name);
  if (object) object->name = std::move(name);
  return object;
}

}  // namespace

void DepartmentsView::Describe(Fields<DepartmentsView>& fields) {
  fields.Required("departmentsRoot", &DepartmentsView::departmentsRoot);
}

void DepartmentsView::Reaction(Message message, const Parameters&) {
  if (message != Message::ProfileLoaded) return;
  const auto* departments = GetDatas<DataDepartments>(ReferenceType::Department);
  if (!departments) return;
  for (DataDepartment* department : departments->Records()) {
    const SceneObject* object = Build(department->Reference(), departmentsRoot, department->referenceId);
    if (auto* view = object ? object->GetComponent<DepartmentView>() : nullptr) {
      // Reference() can be dereferenced: Build returns an object only for a design that is not
      // null.
      view->Create(*department->Reference(), *department);
    }
  }
}

void DepartmentView::Describe(Fields<DepartmentView>& fields) {
  fields.Required("roomsRoot", &DepartmentView::roomsRoot);
}

void DepartmentView::Create(const ReferenceDepartment& reference, DataDepartment& data) {
  // The first room is added before the loop, so it is built in the same pass.
  if (data.rooms->Items().empty()) {
    data.rooms->AddRoom(reference.roomReference);
    Log::Error("data.Rooms.Add(reference.RoomReference);");
  }
  for (const DataRoom* room : data.rooms->Records()) {
    Build(room->Reference(), roomsRoot, fmt::format("({}){}", room->id, room->referenceId));
  }
}

void RoomView::Describe(Fields<RoomView>& fields) {
  fields.Optional("states", &RoomView::states)
      .Optional("doors", &RoomView::doors)
      .Optional("wallsFull", &RoomView::wallsFull)
      .Optional("wallsPart", &RoomView::wallsPart)
      .Optional("workSpaces", &RoomView::workSpaces);
}

void RoomView::OnFrame() {
  const Camera* camera = Camera::Main();
  for (const Touch& touch : Input::Touches()) {
    // Only the start of a touch counts, so holding or dragging adds no more log lines.
    if (!camera || touch.phase != TouchPhase::Began) continue;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(touch.position));
    // The collider has to sit on this very object; a hit on a child's collider does not count.
    if (hit && hit->collider->Owner() == Owner()) Log::Warning("Down on: {0}", Owner()->name);
  }
}

void WindowStore::Describe(Fields<WindowStore>& fields) {
  fields.Base<Window>()
      .Optional("autoButton", &WindowStore::autoButton)
      .Optional("cancelButton", &WindowStore::cancelButton);
}

void WindowStore::AfterShow(const Parameters& parameters) {
  // Any page other than Order, or none, gives the cancel button.
  const bool forOrder = parameters.Get<Page>() == Page::Order;
  SetVisible(autoButton, forOrder);
  SetVisible(cancelButton, !forOrder);
  Window::AfterShow(parameters);
}

}  // namespace Qavo::Merge
