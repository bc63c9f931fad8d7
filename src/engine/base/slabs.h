#pragma once

#include <cstddef>

namespace Engine {

// Keeps objects of one size side by side, in the order they were made. The frame walks thousands of
// components of one class at a time, and scattered over the heap nearly every one of them would miss the
// cache. For the main thread only. A derived class that is deleted through its base needs a virtual
// destructor.
struct InSlabs {
  static void* operator new(size_t size);
  static void operator delete(void* place, size_t size);
};

}  // namespace Engine
