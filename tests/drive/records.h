#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/prelude.h"

// The player's resources, longs, bools and strings, by id. An unknown id throws Failure.
namespace Qavo::Drive {

Json GetRecord(const std::string& id);
void SetRecord(const std::string& id, const std::string& value);
// Compares as numbers or, for bools and strings, as texts.
bool RecordHolds(const std::string& id, const std::string& comparison, const std::string& value);

// Hashes the player's records and the place of every object.
std::string Digest();
// The same in parts that name where two runs part: each collection of the player's records, as
// "records/Resources", and each object at the root of the scene with everything below it, by name ("Canvas",
// then "Canvas[1]" for a second root of that name).
std::map<std::string, uint64_t> DigestParts();

}  // namespace Qavo::Drive
