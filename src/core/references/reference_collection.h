#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/references/reference.h"

namespace Qavo {

using ReferenceList = std::vector<Shared<ReferenceBase>>;

// The design records of one type, in authored order, by id and by `order`.
class ReferenceCollection : public SharedObject {
 public:
  using ById = std::map<std::string, ReferenceBase*, std::less<>>;

  static void Describe(Fields<ReferenceCollection>& fields);

  // A copy of the list; changing it does not change the collection.
  virtual ReferenceList Items() const = 0;
  const ReferenceList& ItemsSorted() const;
  // Of two records with one id, the later.
  const ById& ItemsDict() const;
  // The first record's type, or the collection's own while it is empty.
  ReferenceType Type() const;

  // Logs an error for an unknown id. Null, too, when the record is not a T.
  template <class T = ReferenceBase>
  T* GetRef(std::string_view id) const {
    return dynamic_cast<T*>(Require(id));
  }

  virtual Json Serialize() const;
  virtual void Deserealize(const Json& dictionary);
  // Reads the entry into the record of its id, or hands a new record to `Save`.
  void Update(const Json& entry);
  void Remove(std::string_view id);
  // A pattern for tools to edit into the next record.
  virtual Json NewItem() const;
  // Stores an edited list. Collections that tools may not reshape ignore it.
  virtual void Save(const ReferenceList&) {}
  virtual Shared<ReferenceBase> CreateItem(const Json& dictionary) const = 0;

  // Gives authored records the collection's type and lets each derive its defaults.
  virtual void Derive();

  bool fullInitialize = true;  // the player gets a record for every reference that has none
  ReferenceType type = ReferenceType::None;

 protected:
  // To be called whenever the list or an id in it has changed.
  void ForgetLookups();

 private:
  ReferenceBase* Require(std::string_view id) const;
  void UpdateAll(const std::vector<Json>& entries);

  mutable std::optional<ReferenceList> itemsSorted;
  mutable std::optional<ById> itemsDict;
};

// A collection of one record kind:
//   class ReferenceCubes : public ReferenceCollectionOf<ReferenceCube, ReferenceType::Cubes> {};
template <class T, ReferenceType kType = ReferenceType::None>
class ReferenceCollectionOf : public ReferenceCollection {
 public:
  ReferenceCollectionOf() { type = kType; }

  static void Describe(Fields<ReferenceCollectionOf>& fields) {
    fields.template Base<ReferenceCollection>().Optional("items", &ReferenceCollectionOf::items);
  }

  // A record that could not be read has been reported, and has left a gap.
  void AfterLoad() { std::erase(items, nullptr); }

  ReferenceList Items() const override { return {items.begin(), items.end()}; }
  T* Get(std::string_view id) const { return GetRef<T>(id); }

  // `items` by `order`; equal orders keep their authored order.
  std::vector<T*> Sorted() const {
    std::vector<T*> sorted;
    for (const auto& item : ItemsSorted()) sorted.push_back(static_cast<T*>(item.get()));
    return sorted;
  }

  void SetList(std::vector<Shared<T>> list) {
    items = std::move(list);
    ForgetLookups();
  }

  Shared<ReferenceBase> CreateItem(const Json& dictionary) const override {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return FromDictionary<T>(dictionary);
    }
  }

  std::vector<Shared<T>> items;  // once the collection is in use, change it through `SetList`
};

// A collection that also takes new records from its dictionary form.
template <class T, ReferenceType kType = ReferenceType::None>
class EditableCollectionOf : public ReferenceCollectionOf<T, kType> {
 public:
  void Save(const ReferenceList& list) override {
    std::vector<Shared<T>> typed;
    for (const auto& item : list) {
      if (auto record = std::dynamic_pointer_cast<T>(item)) typed.push_back(std::move(record));
    }
    this->SetList(std::move(typed));
  }
};

}  // namespace Qavo
