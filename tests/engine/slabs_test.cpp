#include "engine/base/slabs.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "engine/base/background.h"
#include "support/emulator.h"

namespace Engine {
namespace {

struct Large : InSlabs {
  std::byte bytes[1024];
};

bool Resident(const void* place) {
  const auto page = reinterpret_cast<uintptr_t>(place) & ~(static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)) - 1);
  unsigned char in = 0;
  return mincore(reinterpret_cast<void*>(page), 1, &in) == 0 && (in & 1) != 0;
}

// The system fills a slab's memory at its first touch, which takes milliseconds for a huge page. The next
// slab is touched in the background while the last has room, so the first object made in it finds it
// resident.
TEST(Slabs, TheNextSlabIsInMemoryBeforeItsFirstObject) {
  // qemu-user answers the request to fill memory ahead as done, as a hint it may ignore, and does nothing.
  if (!Testing::Emulator().empty()) GTEST_SKIP() << "the emulator does not fill memory ahead";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer hands out what slabs would";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer hands out what slabs would";
#endif
#endif
  constexpr uintptr_t kSlab = 2 << 20;
  uintptr_t slab = 0;
  int firsts = 0;
  std::vector<void*> places;
  // Objects freed before are made again first, then new slabs begin.
  for (size_t made = 0; made < 8 * kSlab / sizeof(Large) && firsts < 2; ++made) {
    Background::Wait();  // the touch is done by the time the slab is needed, however slow the machine
    void* place = places.emplace_back(Large::operator new(sizeof(Large)));  // untouched yet
    const uintptr_t in = reinterpret_cast<uintptr_t>(place) & ~(kSlab - 1);
    if (slab != 0 && in != slab && reinterpret_cast<uintptr_t>(place) == in) {
      ++firsts;
      EXPECT_TRUE(Resident(place)) << "slab " << firsts;
    }
    slab = in;
  }
  EXPECT_EQ(firsts, 2);
  for (void* place : places) Large::operator delete(place, sizeof(Large));
}

}  // namespace
}  // namespace Engine
