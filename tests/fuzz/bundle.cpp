/*
 * Mounts the input as a bundle and aborts when Disk::IsContainedPath rejects one of its files.
 */
#include "engine/content/bundle.h"

#include <cstdlib>

#include "engine/platform/disk.h"
#include "engine/prelude.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  if (const auto bundle = Bundle::Mount("fuzzed", {data, size})) {
    if (!std::ranges::all_of(bundle->Files(), &Disk::IsContainedPath)) std::abort();
  }
  // Inputs share one process, so no mount may outlast its run.
  Resources::UnmountAll();
  return 0;
}
