/*
 * Keeps the behaviour that collections share, whatever their record kind: lookup, ordering,
 * editing and defaults. The concrete collection supplies `Items`, `CreateItem` and, if it can be
 * edited, `Save`. The sorted list and the id map are built on first use from `Items`, and each
 * path that changes records or the list has to drop them.
 */
#include "core/references/reference_collection.h"

#include <algorithm>

#include "core/references/dictionary_form.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferenceCollection::Describe(Fields<ReferenceCollection>& fields) {
  fields.Optional("fullInitialize", &ReferenceCollection::fullInitialize)
      .Optional("type", &ReferenceCollection::type);
}

// The returned reference lasts until the lookups are next forgotten, so don't hold it across an
// edit.
const ReferenceList& ReferenceCollection::ItemsSorted() const {
  if (!itemsSorted) {
    itemsSorted = Items();
    std::stable_sort(itemsSorted->begin(), itemsSorted->end(),
                     [](const auto& left, const auto& right) { return left->order < right->order; });
  }
  return *itemsSorted;
}

const ReferenceCollection::ById& ReferenceCollection::ItemsDict() const {
  if (!itemsDict) {
    itemsDict.emplace();
    // The map holds plain pointers; the collection's list keeps the records alive.
    for (const auto& item : Items()) (*itemsDict)[item->id] = item.get();
  }
  return *itemsDict;
}

ReferenceType ReferenceCollection::Type() const {
  const ReferenceList items = Items();
  return items.empty() ? type : items.front()->Type();
}

ReferenceBase* ReferenceCollection::Require(std::string_view id) const {
  const auto found = ItemsDict().find(id);
  if (found != ItemsDict().end()) return found->second;
  Log::Error("Can't find resource: '{0}'", id);
  return nullptr;
}

// By hand: the form holds the items, then the type that the collection answers (its first record's), and
// leaves out whether the player gets a record of each, which only authored data sets.
Json ReferenceCollection::Serialize() const {
  Json items = Json::Array();
  for (const auto& item : Items()) items.Push(item->Serialize());
  Json dictionary = Json::Object();
  dictionary.Set("items", std::move(items));
  dictionary.Set("type", EnumNumber(Type()));
  return dictionary;
}

void ReferenceCollection::Deserealize(const Json& dictionary) {
  const Json& entries = ExtractList(dictionary, "items");
  if (entries.IsArray()) {
    UpdateAll(entries.Items());
  } else {
    Log::Error("itemsData == null");
  }
  // Read even when the items are missing.
  type = ExtractEnumNumber<ReferenceType>(dictionary, "type");
}

void ReferenceCollection::Update(const Json& entry) { UpdateAll({entry}); }

// Entries are matched only against the records that were there before the read, so a list may bring several
// records with one id, or with none.
void ReferenceCollection::UpdateAll(const std::vector<Json>& entries) {
  const ById known = ItemsDict();
  ReferenceList list = Items();
  const size_t knownCount = list.size();
  for (const Json& entry : entries) {
    if (const auto found = known.find(Extract<std::string>(entry, "id")); found != known.end()) {
      // Read in place, so pointers to the record stay valid.
      found->second->Deserealize(entry);
    } else if (auto made = CreateItem(entry)) {
      list.push_back(std::move(made));
    }
  }
  // `Save` is called just for new records. With records a and b, the entries a, c, c update a and
  // append both c's; a collection whose `Save` does nothing takes the update alone.
  if (list.size() > knownCount) Save(list);
  // Needed even without a save, since reading an entry can change a record's order.
  ForgetLookups();
}

// Searches from the end, so of two records with one id the later goes, the same one that
// `ItemsDict` returns. An unknown id changes nothing.
void ReferenceCollection::Remove(std::string_view id) {
  ReferenceList list = Items();
  const auto last =
      std::find_if(list.rbegin(), list.rend(), [&](const auto& item) { return item->id == id; });
  if (last == list.rend()) return;
  // A reverse iterator's base lies one past its element, hence the step first.
  list.erase(std::next(last).base());
  Save(list);
}

// The pattern is the last record's form, its id included, or an empty value when there are no
// records.
Json ReferenceCollection::NewItem() const {
  const ReferenceList items = Items();
  return items.empty() ? Json() : items.back()->Serialize();
}

void ReferenceCollection::Derive() {
  const ReferenceList items = Items();
  // One authored order is enough to stop the numbering. Orders -1, 5, -1 stay as they are, and
  // both -1 records sort before the 5.
  const bool ordered =
      std::any_of(items.begin(), items.end(), [](const auto& item) { return item->order != -1; });
  int64_t position = 0;
  for (const auto& item : items) {
    // Set before the record's own `Derive`, which may depend on it.
    if (item->type == ReferenceType::None) item->type = type;
    if (!ordered) item->order = position++;
    item->Derive();
  }
  ForgetLookups();
}

void ReferenceCollection::ForgetLookups() {
  itemsSorted.reset();
  itemsDict.reset();
}

}  // namespace Qavo
