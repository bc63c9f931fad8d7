/*
 * Makes the render types known to content loading and hooks drawing into the scene's phases: the
 * debug GUI's frame is closed in Layout, and the frame is drawn in Render.
 */
#include "engine/content/types.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"

namespace Engine {

void RegisterRender() {
  Types::Register<Camera, Backdrop, SpriteRenderer, ParticleSystem, LineRenderer, TrailRenderer, Sprite>();
  Scene::AddSystem(Phase::Layout, DebugGui::CloseFrame);
  Scene::AddSystem(Phase::Render, FrameRenderer::Draw);
}

}  // namespace Engine
