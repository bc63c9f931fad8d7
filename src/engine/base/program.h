#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

// The body of a command-line tool's main: a runtime error that escapes `run` is printed on standard error and
// ends the program with status 1.
inline int RunProgram(int (*run)(int argc, char** argv), int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace Engine
