/*
 * Keeps the records of one type in an owning list, with two maps of plain pointers into it for
 * lookup by reference id and by record id. Loading adds or merges the saved elements first and
 * then lets Init create records for references still without one, so saved progress wins over
 * defaults. A change in a record reaches Send, which raises the changed flag that Save looks at.
 * Code that alters the list has to keep the maps in step.
 */
#include "core/data/data_collection.h"

#include <algorithm>

#include "core/files/extract.h"
#include "core/files/files.h"
#include "core/references/lookup.h"
#include "engine/base/excerpt.h"
#include "engine/base/log.h"

namespace Qavo {
namespace {

// How messages name a saved record: by its reference, else by its id.
std::string RecordName(const Json& element) {
  for (const char* key : {"refId", "referenceId", "id"}) {
    if (const Json* name = element.Find(key); name && name->IsString() && !name->AsString().empty())
      return Excerpt(name->AsString());
  }
  return "?";
}

}  // namespace

ReferenceCollection* DataCollection::Reference() const { return GetRefs(Type()); }

Data* DataCollection::Require(std::string_view referenceId) const {
  if (const auto found = dictionary.find(referenceId); found != dictionary.end()) return found->second;
  Log::Error("'{0}' data '{1}' was not found!", Type(), referenceId);
  return nullptr;
}

// Records dropped at an earlier save leave gaps, so the count may be the id of a loaded record.
std::string DataCollection::NextId() const {
  // With ids 0 and 2 loaded the count is 2, which is taken, so the new id is 3.
  size_t number = items.size();
  while (dictionaryId.contains(std::to_string(number))) ++number;
  return std::to_string(number);
}

Shared<Data> DataCollection::Create(const ReferenceBase& reference) {
  auto data = NewRecord();
  if (!data) return nullptr;
  data->id = NextId();
  data->referenceId = reference.id;
  data->referenceType = Type();
  // InitNew overrides look up their design record, so the reference id and type must be set by
  // now.
  data->InitNew();
  return data;
}

Shared<Data> DataCollection::Create(std::string_view referenceId) {
  const ReferenceBase* reference = GetRef(Type(), referenceId);
  return reference ? Create(*reference) : nullptr;
}

Shared<Data> DataCollection::CreateSaved(const Json& element) {
  auto data = NewRecord();
  if (data) data->InitSaved(element);
  return data;
}

void DataCollection::Index(Data& data) {
  dictionary[data.referenceId] = &data;
  dictionaryId[data.id] = &data;
}

void DataCollection::Add(Shared<Data> data) {
  if (!data) return;
  Index(*data);
  data->collection = this;
  // Add and Remove use this collection as the listener's key, so a removed record that lives on no
  // longer reports here.
  data->OnChangedItem.Add(this, [this] { Send(); });
  items.push_back(std::move(data));
}

Data* DataCollection::Add(std::string_view referenceId) {
  const auto data = Create(referenceId);
  if (!data) return nullptr;
  Add(data);
  Send();
  return data.get();
}

void DataCollection::AddSaved(const Json& element) {
  if (const auto known = dictionaryId.find(Qavo::Extract<std::string>(element, "id"));
      known != dictionaryId.end()) {
    known->second->Deserealize(element);
    known->second->referenceType = Type();
  } else if (auto data = CreateSaved(element); data && !data->id.empty()) {
    data->referenceType = Type();
    Add(std::move(data));
  }
}

void DataCollection::Remove(const Data* data) {
  const auto found =
      std::find_if(items.begin(), items.end(), [data](const auto& item) { return item.get() == data; });
  if (found == items.end()) return;
  (*found)->OnChangedItem.Remove(this);
  (*found)->collection = nullptr;
  items.erase(found);
  // Erasing one key would not do: of two records sharing a reference id the map holds the later
  // one, and once that is removed the rebuild gives the key back to the earlier.
  dictionary.clear();
  dictionaryId.clear();
  for (const auto& item : items) Index(*item);
}

// The maps point at records, not at positions, so they stay valid.
void DataCollection::Sort(const std::function<bool(const Data&, const Data&)>& before) {
  std::ranges::stable_sort(items, [&](const auto& left, const auto& right) { return before(*left, *right); });
}

void DataCollection::Send() {
  // Set before the listeners run, so one that saves at once finds the flag up.
  changed = true;
  OnChangedCollection();
}

void DataCollection::LoadFile() {
  auto* files = Instance<IFiles>();
  if (!files) return Load(Json());
  const Json& saved = files->GetFromFile(Type());
  const Json* elements = saved.Find("items");
  // A file without items passes this test and loads as an empty one.
  if (elements && !elements->IsArray()) {
    files->KeepAside(Type(), "its content has the wrong shape");
    return Load(Json());
  }
  // What can be read is kept; the file itself is kept aside, so that nothing of it is lost.
  ReadingCheck check(files->PathOf(Type()));
  Load(saved);
  if (!check.Faults().empty()) files->KeepAside(Type(), check.Describe());
}

void DataCollection::Load(const Json& saved) {
  Extract(saved);
  const ReadingCheck::Outside design;  // what Init reads is not the player's
  Init();
  // Init may have added records the file lacks, so the next save is due. Load itself does not call
  // Send.
  changed = true;
}

void DataCollection::LoadEntry(std::string_view key, const Json& profile) {
  Load(ExtractDictionary(profile, key));
}

void DataCollection::Extract(const Json& saved) {
  const Json* elements = saved.Find("items");
  if (!elements || !elements->IsArray()) return;
  ReadingCheck* check = ReadingCheck::Current();
  for (const Json& element : elements->Items()) {
    if (!element.IsObject()) continue;
    if (check) check->Record(RecordName(element));
    AddSaved(element);
  }
  if (check) check->Record({});
}

void DataCollection::Init() {
  const ReferenceCollection* references = Reference();
  if (!references || !references->fullInitialize) return;
  for (const auto& reference : references->Items()) {
    // Running this again adds nothing, as a reference that already has a record is passed over.
    if (!Contains(reference->id)) Add(Create(*reference));
  }
}

Json DataCollection::Serialize() const {
  Json elements = Json::Array();
  for (const auto& item : items) {
    if (item->Reference()) elements.Push(item->Serialize());
  }
  Json saved = Json::Object();
  saved.Set("items", std::move(elements));
  return saved;
}

bool DataCollection::NeedsSaving() const { return changed && Reference(); }

void DataCollection::Save() {
  auto* files = Instance<IFiles>();
  if (files && NeedsSaving() && files->PutIntoFile(Type(), Serialize())) changed = false;
}

}  // namespace Qavo
