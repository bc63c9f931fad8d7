/*
 * Returns the emulator command fixed at build time by QAVO_EMULATOR.
 */
#include "support/emulator.h"

namespace Testing {

std::string Emulator() { return QAVO_EMULATOR; }

}  // namespace Testing
