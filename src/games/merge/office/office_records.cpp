/*
 * Reads and writes the office's records as nested dictionaries: departments hold rooms, and rooms
 * hold workplaces. Each level handles its own fields and passes the whole dictionary down with the
 * name of the entry to load. ProfileCommon sits at the top and ties changes in the departments and
 * in their rooms to its Save.
 */
#include "games/merge/office/office_records.h"

#include "core/files/extract.h"
#include "engine/content/fields.h"

namespace Qavo::Merge {

void ReferenceUpgrade::Describe(Fields<ReferenceUpgrade>& fields) {
  fields.Base<Reference>().Optional("settings", &ReferenceUpgrade::settings);
}

void ReferenceDepartment::Describe(Fields<ReferenceDepartment>& fields) {
  using Self = ReferenceDepartment;
  fields.Base<Reference>()
      .Optional("departmentType", &Self::departmentType)
      .Optional("settings", &Self::settings)
      .Optional("upgrades", &Self::upgrades)
      .Optional("roomReference", &Self::roomReference);
}

void DataWorkplace::Describe(Fields<DataWorkplace>& fields) {
  fields.Optional("grade", &DataWorkplace::grade);
}

Json DataRoom::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("workplaces", workplaces->Serialize());
  dictionary.Set("bought", bought);
  return dictionary;
}

void DataRoom::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  workplaces->LoadEntry("workplaces", dictionary);
  bought = Extract<bool>(dictionary, "bought");
}

void DataRooms::AddRoom(const std::string& referenceId) {
  const Shared<Data> room = NewRecord();
  room->id = NextId();
  room->referenceId = referenceId;
  room->referenceType = Type();
  // The record gets its id, reference and type before it joins the collection, and Send follows
  // once the room can be found there.
  Add(room);
  Send();
}

Json DataDepartment::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("rooms", rooms->Serialize());
  return dictionary;
}

void DataDepartment::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  rooms->LoadEntry("rooms", dictionary);
}

DataCollection* ProfileCommon::FindDatas(ReferenceType type) {
  // Null until Deserealize has made the collection, so callers have to check.
  return type == ReferenceType::Department ? departments.get() : ProfileBase::FindDatas(type);
}

Json ProfileCommon::Serialize() const {
  Json dictionary = ProfileBase::Serialize();
  if (departments) dictionary.Set("departments", departments->Serialize());
  return dictionary;
}

void ProfileCommon::Deserealize(const Json& dictionary) {
  // Made on the first load only; a later load fills the same collection, so pointers to it stay
  // valid.
  if (!departments) departments = std::make_shared<DataDepartments>();
  departments->LoadEntry("departments", dictionary);
  departments->OnChangedCollection.AddOnce(this, &ProfileCommon::Save);
  // Has to follow LoadEntry, since the departments whose rooms are listened to come from there.
  for (const DataDepartment* department : departments->Records()) {
    department->rooms->OnChangedCollection.AddOnce(this, &ProfileCommon::Save);
  }
  ProfileBase::Deserealize(dictionary);
}

void ProfileCommon::Event(Message message, const Parameters& parameters) {
  // Other messages, and a ProfileLoaded without departments, pass on the caller's parameters
  // unchanged.
  const bool withOffice = message == Message::ProfileLoaded && departments;
  ProfileBase::Event(message, withOffice ? Parameters{resources, departments} : parameters);
}

}  // namespace Qavo::Merge
