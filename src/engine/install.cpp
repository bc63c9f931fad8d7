#include "engine/install.h"

#include <utility>

#include "engine/scene/object_pool.h"

namespace Engine {

void Install() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;

  Types::Register<ObjectPool>();
}

}  // namespace Engine
