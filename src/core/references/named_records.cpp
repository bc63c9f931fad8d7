/*
 * Gathers the ids that records name while they are derived, then looks them all up once the
 * collections exist. Note adds to one shared list, but just while Collect is running its callback;
 * Check empties that list and reports through a Reader set to the noted file and place.
 */
#include "core/references/named_records.h"

#include <vector>

#include "core/references/reference_collection.h"
#include "engine/content/reader.h"

namespace Qavo::NamedRecords {
namespace {

struct Named {
  ReferenceType type;
  std::string id, file, place;
  bool optional;
};

struct Notes {
  bool collecting = false;
  std::string file;
  std::vector<Named> named;
};

Notes& TheNotes() {
  static Notes notes;
  return notes;
}

}  // namespace

void Note(ReferenceType type, std::string_view id, std::string_view place, bool optional) {
  Notes& notes = TheNotes();
  if (notes.collecting && !id.empty())
    notes.named.push_back({type, std::string(id), notes.file, std::string(place), optional});
}

void Collect(std::string_view file, const std::function<void()>& derive) {
  Notes& notes = TheNotes();
  // Earlier notes are kept, so calls for several files add up to one Check.
  notes.file = file;
  notes.collecting = true;
  derive();
  notes.collecting = false;
}

int Check(const std::function<const ReferenceCollection*(ReferenceType)>& find) {
  int faults = 0;
  // The list is taken out before the loop, so a second Check does not report the same ids again.
  for (const Named& named : std::exchange(TheNotes().named, {})) {
    Engine::Reader reader(named.file);
    reader.place = named.place;
    const ReferenceCollection* collection = find(named.type);
    if (!collection && named.optional) continue;
    if (!collection) {
      reader.Fault(fmt::format("\"{}\" names a record of '{}', and there is no such collection", named.id,
                               named.type));
    } else if (!collection->ItemsDict().contains(named.id)) {
      std::vector<std::string> known;
      for (const auto& item : collection->Items()) known.push_back(item->id);
      reader.Unknown(fmt::format("record of '{}'", named.type), named.id, known);
    } else {
      continue;
    }
    ++faults;
  }
  return faults;
}

}  // namespace Qavo::NamedRecords
