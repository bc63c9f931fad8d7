/*
 * Runs the baker as a shell command and reports whether it exited with zero.
 */
#include "support/baker.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "support/emulator.h"

namespace Testing {

bool RunBaker(const std::string& folder, const std::string& recipe, const std::string& output) {
  const auto tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../qavo-bake";
  // Changing directory first makes relative recipe and output paths resolve inside `folder`.
  const std::string command =
      fmt::format("cd '{}' && {} '{}' {} {} 2>errors", folder, Emulator(), tool.string(), recipe, output);
  return std::system(command.c_str()) == 0;
}

}  // namespace Testing
