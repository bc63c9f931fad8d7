#include "engine/base/slabs.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include "engine/base/background.h"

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

void* NewSlab() {
  void* memory = std::aligned_alloc(kSlab, kSlab);
  if (memory) madvise(memory, kSlab, MADV_HUGEPAGE);
  return memory;
}

// The system gives a slab its memory at the first touch, filling a huge page with zeros: a millisecond or
// more, and several in a virtual machine, which would land in the frame that makes the first object there.
// So once a slab has an eighth left, the background makes and touches the next one.
constinit std::atomic<std::byte*> spare{nullptr};
bool spareAsked = false;  // and not yet taken

void PrepareSpare() {
  if (std::exchange(spareAsked, true)) return;
  Background::Post([] {
    auto* memory = static_cast<std::byte*>(NewSlab());
    if (memory && madvise(memory, kSlab, MADV_POPULATE_WRITE) != 0) {
      for (size_t at = 0; at < kSlab; at += 4096) memory[at] = std::byte{0};
    }
    spare.store(memory, std::memory_order_release);
  });
}

// The spare if it is ready, else a new slab.
void* TakeSlab() {
  void* memory = spare.exchange(nullptr, std::memory_order_acquire);
  if (memory) spareAsked = false;
  return memory ? memory : NewSlab();
}

// Sizes that few objects have take little of a slab, so a small scene fills one slab and not several.
Stretch NewRun(Shelf& shelf) {
  const size_t bytes = std::exchange(shelf.run, std::min(shelf.run * 2, kRun));
  if (slab.left < bytes) {
    void* memory = TakeSlab();
    if (!memory) throw std::bad_alloc();
    slab = {static_cast<std::byte*>(memory), kSlab};
  }
  Stretch run{slab.Take(bytes), bytes};
  if (slab.left < kSlab / 8) PrepareSpare();
  return run;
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
