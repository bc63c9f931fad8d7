// qavo-bake RECIPE OUTPUT [DEPFILE CONTENT_FOLDER...]: makes a standard file (WAV, glTF, zip) from a text
// recipe, and lists what it read in DEPFILE for the build.
// qavo-bake --keep-only LIST FOLDER: removes from FOLDER every file that LIST (one path a line) does not
// name, nor a ".list" file that it names (those name the files that their baker wrote beside them), and the
// folders left empty, so that what a recipe made does not outlive it.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <stdexcept>

#include "baker.h"

namespace {

std::string EscapeForMake(const std::filesystem::path& path) {
  std::string escaped;
  for (const char letter : std::filesystem::absolute(path).lexically_normal().string()) {
    if (letter == ' ' || letter == '#') escaped += '\\';
    escaped += letter;
  }
  return escaped;
}

std::string DependencyRule(const Bake::Job& job) {
  std::string rule = EscapeForMake(job.output) + ":";
  for (const auto& input : job.inputs) rule += " " + EscapeForMake(input);
  return rule + "\n";
}

const Bake::Baker& BakerFor(std::string_view recipe) {
  for (const Bake::Baker& baker : Bake::Bakers()) {
    if (recipe.substr(recipe.rfind('.') + 1) == baker.kind) return baker;
  }
  throw std::runtime_error("not a kind of recipe that can be baked");
}

std::filesystem::path Normal(const std::filesystem::path& path) {
  return std::filesystem::absolute(path).lexically_normal();
}

void KeepOnly(const std::filesystem::path& list, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::ifstream lines(list);
  if (!lines) throw std::runtime_error("cannot read " + list.string());
  std::set<fs::path> kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const fs::path output = Normal(line);
    kept.insert(output);
    if (output.extension() != ".list") continue;
    std::ifstream made(output);
    for (std::string file; std::getline(made, file);) {
      if (!file.empty()) kept.insert(Normal(output.parent_path() / file));
    }
  }
  if (!fs::is_directory(folder)) return;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (!kept.contains(Normal(entry.path()))) {
      fs::remove(entry.path());
    }
  }
  // The deepest first, so that a folder holding only empty folders goes too.
  for (auto each = folders.rbegin(); each != folders.rend(); ++each) {
    if (fs::is_empty(*each)) fs::remove(*each);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--keep-only") {
    try {
      KeepOnly(argv[2], argv[3]);
      return 0;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: error: %s\n", argv[3], error.what());
      return 1;
    }
  }
  if (argc < 3) {
    std::fputs(
        "usage: qavo-bake RECIPE OUTPUT [DEPFILE CONTENT_FOLDER...]\n       qavo-bake --keep-only LIST "
        "FOLDER\n",
        stderr);
    return 2;
  }
  try {
    Bake::Job job{argv[1], argv[2], {argv + std::min(argc, 4), argv + argc}, {argv[1]}};
    BakerFor(argv[1]).bake(job);
    if (argc > 3) Bake::WriteFile(argv[3], DependencyRule(job));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: error: %s\n", argv[1], error.what());
    return 1;
  }
}
