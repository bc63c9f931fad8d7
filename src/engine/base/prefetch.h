#pragma once

#include <cstddef>

namespace Engine {

// Asks for the cache lines that hold `kBytes` from `address` ahead of their use, so that a pass over
// thousands of scattered records waits for several of them at once rather than for each in turn. It reads
// nothing and never faults, whatever the address. The size is fixed, so that it costs an instruction or two a
// line.
template <size_t kBytes = 1>
inline void Prefetch(const void* address) {
  constexpr size_t kLine = 64;
  const char* const at = static_cast<const char*>(address);
  for (size_t offset = 0; offset < kBytes; offset += kLine) __builtin_prefetch(at + offset);
  // A record that does not start on a line may reach into one more.
  if constexpr (kBytes > 1) __builtin_prefetch(at + kBytes - 1);
}

}  // namespace Engine
