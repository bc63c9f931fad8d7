#pragma once

#include "games/merge/office/office_records.h"
#include "ui/window.h"

namespace Qavo::Merge {

// Builds the office from the profile's departments, when it has any.
class DepartmentsView : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<DepartmentsView>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> departmentsRoot;

 private:
  void Start() override { Registry::AddSubscriber(StaticType::ProfileCommon, this); }
};

class DepartmentView : public Component {
 public:
  static void Describe(Fields<DepartmentView>& fields);
  // A department without rooms is given its first.
  void Create(const ReferenceDepartment& reference, DataDepartment& data);

  Handle<SceneObject> roomsRoot;
};

// Notes a press on its collider in the log.
class RoomView : public Component {
 public:
  static void Describe(Fields<RoomView>& fields);

  std::vector<Handle<SceneObject>> states, doors, wallsFull, wallsPart, workSpaces;

 private:
  void OnFrame() override;
};

class WorkSpaceView : public Component {};

// It shows one of its two buttons, by its page. Neither does anything.
class WindowStore : public Window {
 public:
  static void Describe(Fields<WindowStore>& fields);

  Handle<Button> autoButton, cancelButton;

 private:
  void AfterShow(const Parameters& parameters) override;
};

class WindowComputer : public Window {};
class WindowOrder : public Window {};
class WindowOrders : public Window {};
class WindowPR : public Window {};
class WindowQuests : public Window {};
class WindowWorkers : public Window {};

}  // namespace Qavo::Merge
