#pragma once

#include <cstdint>

namespace Engine::Bench {

// Calls of operator new on this thread so far.
int64_t Allocations();

}  // namespace Engine::Bench
