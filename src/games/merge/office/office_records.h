#pragma once

#include "core/data/data.h"
#include "core/data/data_collection.h"
#include "core/data/profile_base.h"
#include "core/references/dictionary_form.h"
#include "core/settings/settings.h"

namespace Qavo::Merge {

// An office of departments, rooms and workplaces. It needs a scene whose profile is ProfileCommon, and a
// profile in the single-file form; the merge game has neither.

NAMED_ENUM(DepartmentType, None = 0, SalesDepartment = 1, Store = 2, EngeneeringCenter = 3,
           ServiceCenter = 4);

class ReferenceUpgrade : public Reference {
 public:
  static void Describe(Fields<ReferenceUpgrade>& fields);

  Shared<Settings> settings = std::make_shared<Settings>();
};

class ReferenceUpgrades : public ReferenceCollectionOf<ReferenceUpgrade> {};

class ReferenceDepartment : public Reference {
 public:
  static void Describe(Fields<ReferenceDepartment>& fields);

  DepartmentType departmentType = DepartmentType::None;
  Shared<Settings> settings = std::make_shared<Settings>();
  Shared<ReferenceUpgrades> upgrades = std::make_shared<ReferenceUpgrades>();
  std::string roomReference;  // the id of its first room
};

class ReferenceRoom : public Reference {};
class ReferenceWorker : public Reference {};
class ReferenceDepartments : public ReferenceCollectionOf<ReferenceDepartment, ReferenceType::Department> {};
class ReferenceRooms : public ReferenceCollectionOf<ReferenceRoom, ReferenceType::Room> {};

// A collection inside a record. It writes all its records, since some kinds have no design data at all.
template <class T, ReferenceType kType>
class NestedCollection : public DataCollectionOf<T, kType> {
 public:
  Json Serialize() const override {
    Json elements = Json::Array();
    for (const auto& item : this->Items()) elements.Push(item->Serialize());
    return Json::Object({{"items", std::move(elements)}});
  }
};

class DataWorker : public Data {};

class DataWorkplace : public FieldForm<DataWorkplace, Data> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataWorkplace>& fields);

  int64_t grade = 0;
};

class DataWorkplaces : public NestedCollection<DataWorkplace, ReferenceType::Workplace> {};

class DataRoom : public DataOf<ReferenceRoom> {
 public:
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  const Shared<DataWorkplaces> workplaces = std::make_shared<DataWorkplaces>();
  bool bought = false;
};

class DataRooms : public NestedCollection<DataRoom, ReferenceType::Room> {
 public:
  // Whether or not the design data has such a room.
  void AddRoom(const std::string& referenceId);
};

class DataDepartment : public DataOf<ReferenceDepartment> {
 public:
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  const Shared<DataRooms> rooms = std::make_shared<DataRooms>();
};

class DataDepartments : public DataCollectionOf<DataDepartment, ReferenceType::Department> {};

// The profile of an office. Its departments come and go with the whole-profile dictionary only, so the
// autosave never writes them.
class ProfileCommon : public ProfileBase {
 public:
  std::string Description() const override { return "[StaticPattern] " + Owner()->name; }
  DataCollection* FindDatas(ReferenceType type) override;
  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;
  // Its ProfileLoaded carries [DataResources, DataDepartments].
  void Event(Message message, const Parameters& parameters = {}) override;

  Shared<DataDepartments> departments;
};

}  // namespace Qavo::Merge
