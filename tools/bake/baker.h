#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

// One recipe being baked. Its operations throw std::runtime_error.
struct Job {
  // These two note what was read in `inputs`.
  std::string Read(const std::filesystem::path& path);
  // Every file below a folder, sorted.
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

  std::filesystem::path recipe;
  std::filesystem::path output;
  std::vector<std::filesystem::path> roots;  // the game's content folder, then the common one
  std::set<std::filesystem::path> inputs{};  // the build bakes again when one of them changes
};

// Makes missing folders. Build output is cheap to make again, so it is not synced to disk as saves are.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Turns "X.KIND" into the job's output, or throws a std::exception that says what is wrong in the recipe.
struct Baker {
  std::string_view kind;
  void (*bake)(Job& job);
};

// A new kind is a row in bakers.cpp and a row in cmake/Bake.cmake; its sources are tools/bake/KIND*.
std::span<const Baker> Bakers();

}  // namespace Bake
