#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/data/data.h"

namespace Qavo {

class ReferenceCollection;

// The player's records of one type, saved as one file.
class DataCollection : public SharedObject {
 public:
  using ById = std::map<std::string, Data*, std::less<>>;

  virtual ReferenceType Type() const = 0;
  virtual double EarningPerSecond() const { return 0; }
  // The design collection of the same type, or null.
  ReferenceCollection* Reference() const;

  // In load and creation order.
  const std::vector<Shared<Data>>& Items() const { return items; }
  const ById& Dictionary() const { return dictionary; }  // by reference id
  const ById& DictionaryId() const { return dictionaryId; }
  bool Contains(std::string_view referenceId) const { return dictionary.contains(referenceId); }
  // Logs an error for an unknown id. Null, too, when the record is not a T.
  template <class T = Data>
  T* GetItem(std::string_view referenceId) const {
    return dynamic_cast<T*>(Require(referenceId));
  }

  // These make a record without adding it. A new record's id is the count of records, or the next free
  // number.
  virtual Shared<Data> Create(const ReferenceBase& reference);
  Shared<Data> Create(std::string_view referenceId);
  virtual Shared<Data> CreateSaved(const Json& element);

  // Adds a made record, without `Send`.
  virtual void Add(Shared<Data> data);
  // Makes and adds the record of a reference, with `Send`. Null when there is no such reference.
  Data* Add(std::string_view referenceId);
  // Adds a saved element, or merges it into the record that has its id.
  virtual void AddSaved(const Json& element);
  // Takes a record out, without `Send`. It is destroyed unless the caller shares it.
  void Remove(const Data* data);

  // Reorders the records, keeping equal ones as they were, without `Send`.
  void Sort(const std::function<bool(const Data&, const Data&)>& before);

  // Marks the collection changed and tells its listeners.
  virtual void Send();

  // Loads the collection's own file. A file of the wrong shape is kept aside and treated as missing.
  void LoadFile();
  // `Extract`, then `Init`. A null dictionary stands for a missing file.
  virtual void Load(const Json& saved);
  // Loads one entry of a whole-profile dictionary.
  void LoadEntry(std::string_view key, const Json& profile);
  virtual void Extract(const Json& saved);
  // Adds a record for every reference that has none, when the design collection asks for that.
  virtual void Init();

  // Leaves out records whose reference is gone.
  virtual Json Serialize() const;
  // Whether a save should write the file. Not while the design collection is missing: every record would
  // count as gone, and the file would be emptied.
  bool NeedsSaving() const;
  // Writes the file if it needs it. After a failed write the collection stays changed.
  void Save();

  Signal<> OnChangedCollection;
  bool changed = false;  // has changes that its file lacks

 protected:
  // An empty record of the collection's kind; null for a collection that keeps none.
  virtual Shared<Data> NewRecord() const { return nullptr; }
  std::string NextId() const;

 private:
  Data* Require(std::string_view referenceId) const;
  void Index(Data& data);

  std::vector<Shared<Data>> items;
  ById dictionary;
  ById dictionaryId;
};

// A collection of one record kind:
//   class DataCubes : public DataCollectionOf<DataCube, ReferenceType::Cubes> {};
// `Base` may be another collection whose record kind T derives from.
template <class T, ReferenceType kType, class Base = DataCollection>
class DataCollectionOf : public Base {
 public:
  ReferenceType Type() const override { return kType; }
  T* Get(std::string_view referenceId) const { return this->template GetItem<T>(referenceId); }

  // A copy of the list, so it is safe to walk while records are added.
  std::vector<T*> Records() const {
    std::vector<T*> records;
    records.reserve(this->Items().size());
    for (const auto& item : this->Items()) {
      if (auto* record = dynamic_cast<T*>(item.get())) records.push_back(record);
    }
    return records;
  }

 protected:
  Shared<Data> NewRecord() const override { return std::make_shared<T>(); }
};

}  // namespace Qavo
