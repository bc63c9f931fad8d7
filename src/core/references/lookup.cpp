/*
 * Finds the running game's design and player collections through registered services, passing null
 * on when a service is missing.
 */
#include "core/references/lookup.h"

#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "engine/base/log.h"

namespace Qavo {

ReferenceCollection* FindReferences(ReferenceType type) {
  const auto* container = Instance<IReferencesContainer>();
  return container ? container->FindReferences(type) : nullptr;
}

DataCollection* FindDatas(ReferenceType type) {
  auto* profile = Instance<IProfileCommon>();
  return profile ? profile->FindDatas(type) : nullptr;
}

Data* FindData(ReferenceType type, std::string_view id) {
  if (const DataCollection* collection = FindDatas(type)) return collection->GetItem(id);
  // Reached when the profile or its collection is missing; an id absent from a collection that
  // exists logs nothing here.
  Log::Error("Data collection of '{0}' is null", type);
  return nullptr;
}

}  // namespace Qavo
