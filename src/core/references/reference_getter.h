/*
 * Lets authored data name a record by type and id, then resolves it on demand through cached
 * handles.
 */
#pragma once

#include "core/references/lookup.h"

namespace Qavo {

// An authored pointer to a design record and to the player's record of it.
class ReferenceGetter {
 public:
  static void Describe(Fields<ReferenceGetter>& fields);

  Qavo::Data* Data() const { return CachedData(data, referenceType, referenceId); }
  ReferenceBase* Reference() const;

  template <class T>
  T* GetData() const {
    // Null when the record is of another kind.
    return dynamic_cast<T*>(Data());
  }
  template <class T>
  T* GetRef() const {
    return dynamic_cast<T*>(Reference());
  }
  template <class T>
  T* GetDatas() const {
    // Uses the type alone; the id plays no part here.
    return Qavo::GetDatas<T>(referenceType);
  }
  template <class T>
  T* GetRefs() const {
    return Qavo::GetRefs<T>(referenceType);
  }

  // Set both before the first lookup, since a cached record is not compared with them again.
  ReferenceType referenceType = ReferenceType::None;
  std::string referenceId;

 private:
  mutable Handle<Qavo::Data> data;
  mutable Handle<ReferenceBase> reference;
};

}  // namespace Qavo
