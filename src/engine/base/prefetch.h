#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// Asks for the cache lines that hold `bytes` from `address` ahead of their use, so that a pass over thousands
// of scattered records waits for several of them at once rather than for each in turn. It reads nothing and
// never faults, whatever the address.
inline void Prefetch(const void* address, size_t bytes = 1) {
  constexpr uintptr_t kLine = 64;
  if (bytes == 0) return;
  const uintptr_t first = reinterpret_cast<uintptr_t>(address) & ~(kLine - 1);
  const uintptr_t last = (reinterpret_cast<uintptr_t>(address) + bytes - 1) & ~(kLine - 1);
  for (uintptr_t line = first; line <= last; line += kLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The lines from `from` up to `to`, within one record.
inline void PrefetchBetween(const void* from, const void* to) {
  Prefetch(from, static_cast<size_t>(static_cast<const char*>(to) - static_cast<const char*>(from)));
}

}  // namespace Engine
