#include "engine/base/slabs.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace Engine {
namespace {

constexpr size_t kGrain = alignof(std::max_align_t);
constexpr size_t kFirstRun = 4 << 10;  // bytes that one size takes at first, doubling up to
constexpr size_t kRun = 32 << 10;      // these at a time
constexpr size_t kSlab = 2 << 20;      // a huge page

// The address sanitizer can only watch what it has handed out itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kLargest = 0;
#elif defined(__has_feature)
constexpr size_t kLargest = __has_feature(address_sanitizer) ? 0 : 1024;
#else
constexpr size_t kLargest = 1024;
#endif

struct Stretch {
  std::byte* Take(size_t bytes) {
    left -= bytes;
    return std::exchange(next, next + bytes);
  }

  std::byte* next = nullptr;
  size_t left = 0;
};

struct Shelf {
  Stretch fresh;
  void* returned = nullptr;  // each holds the address of the next
  size_t run = kFirstRun;    // the bytes of its next run
};

constinit std::array<Shelf, kLargest / kGrain + 1> shelves;
constinit Stretch slab;

size_t GrainsOf(size_t size) { return (size + kGrain - 1) / kGrain; }

// Sizes that few objects have take little of a slab, so a small scene fills one slab and not several.
Stretch NewRun(Shelf& shelf) {
  const size_t bytes = std::exchange(shelf.run, std::min(shelf.run * 2, kRun));
  if (slab.left < bytes) {
    void* memory = std::aligned_alloc(kSlab, kSlab);
    if (!memory) throw std::bad_alloc();
    madvise(memory, kSlab, MADV_HUGEPAGE);
    slab = {static_cast<std::byte*>(memory), kSlab};
  }
  return {slab.Take(bytes), bytes};
}

}  // namespace

void* InSlabs::operator new(size_t size) {
  if (size > kLargest) return ::operator new(size);
  Shelf& shelf = shelves[GrainsOf(size)];
  if (shelf.returned) return std::exchange(shelf.returned, *static_cast<void**>(shelf.returned));
  const size_t bytes = GrainsOf(size) * kGrain;
  if (shelf.fresh.left < bytes) shelf.fresh = NewRun(shelf);
  return shelf.fresh.Take(bytes);
}

void InSlabs::operator delete(void* place, size_t size) {
  if (size > kLargest) return ::operator delete(place);
  *static_cast<void**>(place) = std::exchange(shelves[GrainsOf(size)].returned, place);
}

}  // namespace Engine
