/*
 * Opens a shared library with dlopen and looks up its symbols, keeping the first failure as text.
 */
#include "engine/platform/opened_library.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace Engine {

OpenedLibrary::OpenedLibrary(const char* soname) : name(soname) {
  handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    failure = why ? why : name + " could not be opened";
    Log::Warning("{}", failure);
  }
}

void* OpenedLibrary::Symbol(const char* symbol) {
  if (!handle) return nullptr;
  void* found = dlsym(handle, symbol);
  // Only the first failure is kept and logged; later missing symbols just give nullptr.
  if (!found && failure.empty()) {
    failure = name + " has no " + symbol;
    Log::Warning("{}", failure);
  }
  return found;
}

}  // namespace Engine
