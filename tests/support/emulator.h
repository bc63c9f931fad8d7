#pragma once

#include <string>

namespace Testing {

// The command line of the emulator that runs this build's programs, as a shell's words ("qemu-aarch64 -L
// ROOT"), or empty for a build that runs them itself. A test that starts another of the build's programs puts
// it in front.
std::string Emulator();

}  // namespace Testing
