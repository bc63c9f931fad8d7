/*
 * Prepares the design data once at creation and then finds collections by type. `OnCreated` drops
 * null entries, derives each collection while its named records are gathered, and checks those
 * names only after the last one, since a record may name another in a later collection.
 */
#include "core/references/references_container.h"

#include "core/references/named_records.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void ReferencesContainerBase::Describe(Fields<ReferencesContainerBase>& fields) {
  fields.Base<StaticBehaviour>().Required("collections", &ReferencesContainerBase::collections);
}

void ReferencesContainerBase::OnCreated() {
  std::erase(collections, nullptr);  // their files failed to load, which has been reported
  for (const auto& collection : collections) {
    NamedRecords::Collect(std::string(collection->AssetPath()) + ".json",
                          [&collection] { collection->Derive(); });
    // The lookup returns the first collection of a type, so a second one with the same type finds
    // the other and is reported.
    if (collection->type == ReferenceType::None || FindReferences(collection->type) != collection.get()) {
      Log::Fault("{}: a collection needs a type of its own, not '{}'", Description(), collection->type);
    }
    // The dictionary has one entry per id, so five records with four entries mean a repeated id.
    if (collection->ItemsDict().size() != collection->Items().size()) {
      Log::Fault("{}: two records of '{}' share an id", Description(), collection->type);
    }
  }
  NamedRecords::Check([this](ReferenceType type) { return FindReferences(type); });
  StaticBehaviour::OnCreated();
}

// Reads every entry without a null test, so it relies on the erasing in `OnCreated`. An unmatched
// type gives null.
ReferenceCollection* ReferencesContainerBase::FindReferences(ReferenceType type) const {
  for (const auto& collection : collections) {
    if (collection->type == type) return collection.get();
  }
  return nullptr;
}

}  // namespace Qavo
