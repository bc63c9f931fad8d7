#pragma once

#include "core/data/data_collection.h"

namespace Qavo {

// The party that prices are tested against and paid from, and that rewards go to.
class IPayer {
 public:
  virtual ~IPayer() = default;

  // The `PriceDependenceValue` of a record; 0, with an error, when there is no such record.
  virtual int64_t GetDependence(ReferenceType type, std::string_view referenceId) = 0;
  virtual DataCollection* FindDatas(ReferenceType type) = 0;

  // Null for a type that the payer does not keep, or a collection that is not a T.
  template <class T = DataCollection>
  T* GetDatas(ReferenceType type) {
    return dynamic_cast<T*>(FindDatas(type));
  }
};

}  // namespace Qavo
