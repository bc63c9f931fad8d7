#pragma once

#include "core/data/data_collection.h"
#include "core/references/reference_collection.h"

// Design data and player data of the running game, reached through the registry. Each lookup yields null
// when the service, the collection or the record is missing, or when what it finds is not a T.
namespace Qavo {

ReferenceCollection* FindReferences(ReferenceType type);
DataCollection* FindDatas(ReferenceType type);
Data* FindData(ReferenceType type, std::string_view id);

template <class T = ReferenceCollection>
T* GetRefs(ReferenceType type) {
  return dynamic_cast<T*>(FindReferences(type));
}

template <class T = ReferenceBase>
T* GetRef(ReferenceType type, std::string_view id) {
  const ReferenceCollection* collection = FindReferences(type);
  return collection ? collection->GetRef<T>(id) : nullptr;
}

template <class T = DataCollection>
T* GetDatas(ReferenceType type) {
  return dynamic_cast<T*>(FindDatas(type));
}

// `id` is the id of the design record, such as "resources.gold".
template <class T = Data>
T* GetData(ReferenceType type, std::string_view id) {
  return dynamic_cast<T*>(FindData(type, id));
}

// `GetData` that keeps what it finds and asks again while it finds nothing.
template <class T>
T* CachedData(Handle<T>& cache, ReferenceType type, std::string_view id) {
  if (!cache) cache = GetData<T>(type, id);
  return cache;
}

}  // namespace Qavo
