#pragma once

#include <filesystem>
#include <set>
#include <vector>

namespace Bake {

// Makes a binary glTF file from a model recipe (see docs/models.md). Recipes that it names are looked for
// beside it, then under each of `roots`. Throws std::runtime_error naming the file and the fault.
// Returns the files it read.
std::set<std::filesystem::path> BakeModel(const std::filesystem::path& recipe,
                                          const std::filesystem::path& output,
                                          const std::vector<std::filesystem::path>& roots);

}  // namespace Bake
