#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "engine/platform/display.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/gl/surface.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"

namespace Engine::FrameRenderer {
namespace {

struct Queued {
  int order;
  float nearness;
  int sequence;
  const QuadRenderer* renderer;

  bool operator<(const Queued& other) const {
    return std::tie(order, nearness, sequence) < std::tie(other.order, other.nearness, other.sequence);
  }
};

std::vector<std::unique_ptr<ScenePass>> passes;
std::vector<IOverlay*> overlays;
int drawCalls = 0;

// These keep their memory from frame to frame.
QuadBatch batch;
std::vector<Queued> queue;
std::vector<std::pair<int, size_t>> overlayQueue;

void FillQueue(const View& view, QuadRenderer::Stage stage) {
  queue.clear();
  for (const QuadRenderer* renderer : QuadRenderer::All()) {
    if (renderer->CurrentStage() != stage || !view.SeesLayer(renderer->Owner()->Layer())) continue;
    const BoundingSphere bounds = renderer->WorldBounds();
    if (!(bounds.radius > 0) || !view.Sees(bounds)) continue;
    queue.push_back(
        {renderer->sortingOrder, -view.DepthOf(bounds.center), static_cast<int>(queue.size()), renderer});
  }
  if (!std::is_sorted(queue.begin(), queue.end())) std::sort(queue.begin(), queue.end());
}

void DrawBackground(const Camera& camera, const Area& area) {
  const Pixel top = Premultiply(camera.background);
  if (!camera.backgroundBottom) return Gl::ClearColor(area, top);
  const Pixel bottom = Premultiply(*camera.backgroundBottom);
  const TextureRegion white = Atlas::White();
  batch.Begin(Mat4(1), area);
  batch.Add(*white.texture,
            {{{-1, -1, 0}, white.uvMin, bottom},
             {{-1, 1, 0}, white.uvMin, top},
             {{1, 1, 0}, white.uvMin, top},
             {{1, -1, 0}, white.uvMin, bottom}},
            true);
  batch.Flush();
}

void DrawCamera(const Camera& camera) {
  const View view = camera.CurrentView();
  if (camera.clear == CameraClear::Color) DrawBackground(camera, view.viewport);

  bool usesDepth = false;
  for (const auto& pass : passes) {
    if (!pass->Prepare(view)) continue;
    Gl::Reset(view.viewport);
    if (!usesDepth) Gl::ClearDepth();
    usesDepth = true;
    pass->Draw(view);
  }
  Gl::Reset(view.viewport);

  FillQueue(view, QuadRenderer::Stage::World);
  batch.Begin(view.viewProjection, view.viewport, usesDepth);
  for (const Queued& queued : queue) queued.renderer->Draw(batch, view, 1);
  batch.Flush();
}

void DrawOverlays() {
  const View screen = View::OfScreen();
  FillQueue(screen, QuadRenderer::Stage::Screen);
  auto loose = queue.begin();
  const auto drawLooseBelow = [&](int order) {
    for (; loose != queue.end() && loose->order < order; ++loose) loose->renderer->Draw(batch, screen, 1);
  };

  overlayQueue.clear();
  for (size_t i = 0; i < overlays.size(); ++i) overlayQueue.emplace_back(overlays[i]->OverlayOrder(), i);
  std::sort(overlayQueue.begin(), overlayQueue.end());

  batch.BeginScreen();
  for (const auto& [order, index] : overlayQueue) {
    drawLooseBelow(order);
    overlays[index]->DrawOverlay(batch);
  }
  drawLooseBelow(INT_MAX);
  DebugGui::Draw(batch);
  batch.Flush();
}

bool ClearsWholeScreen(const Camera* camera) {
  const Area& rect = camera->rect;
  return camera->clear == CameraClear::Color && rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= 1 &&
         rect.y + rect.h >= 1;
}

}  // namespace

void AddPass(std::unique_ptr<ScenePass> pass) { passes.push_back(std::move(pass)); }

void AddOverlay(IOverlay& overlay) { overlays.push_back(&overlay); }

void RemoveOverlay(IOverlay& overlay) { std::erase(overlays, &overlay); }

float OverlayScale() { return overlays.empty() ? 1 : overlays.front()->OverlayScale(); }

void Draw() {
  if (!Display::IsOpen()) return;
  drawCalls = 0;
  Atlas::Trim();

  const Area screen = View::OfScreen().viewport;
  const std::span<Camera* const> cameras = Camera::All();
  Gl::Reset(screen);
  if (std::none_of(cameras.begin(), cameras.end(), ClearsWholeScreen)) Gl::ClearColor(screen, {});
  for (const Camera* camera : cameras) DrawCamera(*camera);
  DrawOverlays();
}

Bitmap Capture() {
  if (!Display::IsOpen()) return {};
  Draw();
  return Gl::ReadScreen();
}

int DrawCalls() { return drawCalls; }

void CountDrawCall() { ++drawCalls; }

}  // namespace Engine::FrameRenderer
