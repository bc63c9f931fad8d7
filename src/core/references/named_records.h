#pragma once

#include <functional>
#include <string_view>

#include "core/types/reference_type.h"

namespace Qavo {

class ReferenceCollection;

// The ids that design records give of other records. While a game's design data loads, each record notes
// those in its `Derive`; once every collection is in, an id that names no record is a fault of the content,
// reported with its file, its place and the nearest id that exists.
namespace NamedRecords {

// `place` is where the id stands, such as "units.ship003.price.resourceId". An empty id names nothing, and
// an `optional` one names nothing in a game without that collection.
void Note(ReferenceType type, std::string_view id, std::string_view place, bool optional = false);

// Collects the notes of the records that `derive` derives; records derived at other times note nothing.
void Collect(std::string_view file, const std::function<void()>& derive);
// Reports what was collected that `find` has no record for, and forgets it all. Answers the faults.
int Check(const std::function<const ReferenceCollection*(ReferenceType)>& find);

}  // namespace NamedRecords
}  // namespace Qavo
