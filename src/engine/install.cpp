#include "engine/install.h"

#include <utility>

#include "engine/render/frame_renderer.h"
#include "engine/scene/object_pool.h"

namespace Engine {

void Install() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;

  Types::Register<ObjectPool>();
  RegisterRender();
}

}  // namespace Engine
