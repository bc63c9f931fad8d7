#pragma once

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

}  // namespace Qavo::Drive
