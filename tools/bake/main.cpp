// qavo-bake RECIPE OUTPUT [DEPFILE CONTENT_FOLDER...]: makes a standard file (WAV, glTF, zip) from a text
// recipe, and lists what it read in DEPFILE for the build.

#include <algorithm>
#include <cstdio>
#include <exception>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: qavo-bake RECIPE OUTPUT [DEPFILE CONTENT_FOLDER...]\n", stderr);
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
