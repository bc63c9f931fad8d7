#pragma once

#include "core/data/data_values.h"
#include "core/references/lookup.h"

// The player's long records, by id. A record that is missing reads as 0 and takes no change.
namespace Qavo::Crowd::Counters {

inline DataLong* Find(std::string_view id) { return GetData<DataLong>(ReferenceType::Longs, id); }

inline int64_t Get(std::string_view id) {
  const DataLong* record = Find(id);
  return record ? record->value : 0;
}

inline void Set(std::string_view id, int64_t value) {
  if (DataLong* record = Find(id)) record->Set(value);
}

inline void Add(std::string_view id, int64_t delta = 1) {
  if (DataLong* record = Find(id)) record->Increment(delta);
}

}  // namespace Qavo::Crowd::Counters
