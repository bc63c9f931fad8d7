/*
 * Registers the engine's types and systems by calling the modules' Register functions, with a
 * static flag that lets only the first call through.
 */
#include "engine/install.h"

#include <utility>

#include "engine/animation/animation_player.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/object_pool.h"
#include "engine/widgets/widgets.h"

namespace Engine {

void Install() {
  static bool installed = false;
  // The flag is raised before any module registers, so a call made during registration also
  // returns at once.
  if (std::exchange(installed, true)) return;

  Device::ReturnLargeBlocks();

  Types::Register<ObjectPool>();
  RegisterPlatform();
  RegisterInput();
  RegisterAudio();
  RegisterPhysicsSettings();
  RegisterPhysics2D();
  RegisterPhysics3D();
  RegisterNavigation();
  RegisterRender();
  RegisterMeshes();
  RegisterAnimation();
  RegisterWidgets();
}

}  // namespace Engine
