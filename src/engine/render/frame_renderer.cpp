#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/display.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/gl/surface.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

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
std::vector<ScenePass*> prepared;  // for the camera being drawn
std::vector<IOverlay*> overlays;
int drawCalls = 0;
int compiles = 0;
constexpr Color kSlate{0.17f, 0.2f, 0.25f, 1};
Color backdrop = kSlate;
std::optional<Color> backdropBottom;

// These keep their memory from frame to frame.
QuadBatch batch;
// The quads of each camera and of the overlays are gathered before anything is drawn, so that the pictures
// new to the frame (glyphs mostly) reach their pages before any draw samples those. A software driver could
// write into a page that the frame has drawn with only once it had finished all it was given.
std::vector<std::unique_ptr<QuadBatch>> cameraBatches;
QuadBatch overlayBatch;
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

// A gradient drawn `behind` the opaque scene lies on the far plane and fills only the pixels still empty, so
// that the software driver does not shade the many that the scene would cover again.
void DrawBackground(const Color& topColor, const std::optional<Color>& bottomColor, const Area& area,
                    bool behind = false) {
  const Pixel top = Premultiply(topColor);
  if (!bottomColor) return Gl::ClearColor(area, top);
  const Pixel bottom = Premultiply(*bottomColor);
  const TextureRegion white = Atlas::White();
  const float z = behind ? 1 : 0;
  batch.Begin(Mat4(1), area, behind);
  batch.Add(*white.texture,
            {{{-1, -1, z}, white.uvMin, bottom},
             {{-1, 1, z}, white.uvMin, top},
             {{1, 1, z}, white.uvMin, top},
             {{1, -1, z}, white.uvMin, bottom}},
            true);
  batch.Flush();
}

void GatherCamera(const Camera& camera, QuadBatch& quads) {
  const View view = camera.CurrentView();
  FillQueue(view, QuadRenderer::Stage::World);
  quads.Begin(view.viewProjection, view.viewport);
  for (const Queued& queued : queue) queued.renderer->Draw(quads, view, 1);
}

void PrepareCamera(const View& view) {
  prepared.clear();
  for (const auto& pass : passes) {
    if (pass->Prepare(view)) prepared.push_back(pass.get());
  }
}

// `ahead`: the camera's passes were prepared and gathered already.
void DrawCamera(const Camera& camera, QuadBatch& quads, bool ahead) {
  const View view = camera.CurrentView();
  if (!ahead) PrepareCamera(view);
  const bool clears = camera.clear == CameraClear::Color;
  const bool backgroundBehind = clears && camera.backgroundBottom && !prepared.empty();
  if (clears && !backgroundBehind) DrawBackground(camera.background, camera.backgroundBottom, view.viewport);

  const bool usesDepth = !prepared.empty();
  if (usesDepth) {
    Gl::Reset(view.viewport);
    Gl::ClearDepth();
  }
  for (ScenePass* pass : prepared) {
    Gl::Reset(view.viewport);
    pass->Draw(view);
  }
  if (backgroundBehind) {
    Gl::Reset(view.viewport);
    DrawBackground(camera.background, camera.backgroundBottom, view.viewport, true);
  }
  for (ScenePass* pass : prepared) {
    Gl::Reset(view.viewport);
    pass->DrawBlended(view);
  }
  Gl::Reset(view.viewport);
  quads.TestDepth(usesDepth);
  quads.Flush();
}

// Draws nothing until the batch is flushed.
void GatherOverlays() {
  QuadBatch& batch = overlayBatch;
  const View screen = View::OfScreen();
  FillQueue(screen, QuadRenderer::Stage::Screen);
  auto loose = queue.begin();
  const auto drawLooseBelow = [&](int order) {
    for (; loose != queue.end() && loose->order < order; ++loose) loose->renderer->Draw(batch, screen, 1);
  };

  overlayQueue.clear();
  for (size_t i = 0; i < overlays.size(); ++i) overlayQueue.emplace_back(overlays[i]->OverlayOrder(), i);
  std::sort(overlayQueue.begin(), overlayQueue.end());

  const Area frame = Screen::Frame();
  const Vec2 window = Screen::WindowSize();
  if (frame.Size() == window) {
    batch.BeginScreen();
  } else {
    // Over the whole window, in screen pixels, so that a ReachWindow may draw past the frame; all else keeps
    // to it.
    const Area whole{-frame.x, -frame.y, window.x, window.y};
    const Mat4 projection(Vec4(2 / whole.w, 0, 0, 0), Vec4(0, 2 / whole.h, 0, 0), Vec4(0),
                          Vec4(-1 - 2 * whole.x / whole.w, -1 - 2 * whole.y / whole.h, 0, 1));
    batch.Begin(projection, whole);
    batch.PushClip({0, 0, frame.w, frame.h});
  }
  for (const auto& [order, index] : overlayQueue) {
    drawLooseBelow(order);
    overlays[index]->DrawOverlay(batch);
  }
  drawLooseBelow(INT_MAX);
  DebugGui::Draw(batch);
}

// Around a framed screen: the backdrop of the camera drawn first (or the game's, without one), dimmed, with a
// soft shadow that the frame casts on it, so that the box reads as the game's page laid on its own scenery.
// The surround is four opaque strips, so no pixel of the window is drawn twice for it.
void DrawBackdrop(std::span<Camera* const> cameras) {
  const Area frame = Screen::Frame();
  const Vec2 window = Screen::WindowSize();
  if (frame.Size() == window) return;
  const Area whole{-frame.x, -frame.y, window.x, window.y};  // in screen pixels
  const auto first = std::find_if(cameras.begin(), cameras.end(),
                                  [](const Camera* camera) { return camera->clear == CameraClear::Color; });
  if (first != cameras.end() && (*first)->fillsWindow && (*first)->rect == Area{0, 0, 1, 1}) return;
  const Color top = first == cameras.end() ? backdrop : (*first)->background;
  const Color bottom = first == cameras.end() ? backdropBottom.value_or(backdrop)
                                              : (*first)->backgroundBottom.value_or((*first)->background);

  constexpr float kDim = 0.2f;      // what the surround loses
  constexpr float kShadow = 0.35f;  // and what the shadow takes away at the frame's edge
  const Vec2 wLo = whole.Min(), wHi = whole.Max(), lo(0), hi = frame.Size();
  const auto at = [&](float y) {  // the dimmed gradient at a height
    const float t = Clamp01((y - wLo.y) / whole.h), keep = 1 - kDim;
    return Premultiply(Color(Lerp(bottom.r, top.r, t) * keep, Lerp(bottom.g, top.g, t) * keep,
                             Lerp(bottom.b, top.b, t) * keep, 1));
  };
  const TextureRegion white = Atlas::White();
  const auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Pixel pa, Pixel pb, Pixel pc, Pixel pd, bool opaque) {
    batch.Add(*white.texture,
              {{Vec3(a, 0), white.uvMin, pa},
               {Vec3(b, 0), white.uvMin, pb},
               {Vec3(c, 0), white.uvMin, pc},
               {Vec3(d, 0), white.uvMin, pd}},
              opaque);
  };
  const auto strip = [&](Vec2 min, Vec2 max) {
    if (max.x <= min.x || max.y <= min.y) return;
    const Pixel low = at(min.y), high = at(max.y);
    quad(min, {max.x, min.y}, max, {min.x, max.y}, low, low, high, high, true);
  };
  const float reach = 0.04f * std::max(frame.w, frame.h);
  const Pixel edge = Premultiply(Color(0, 0, 0, kShadow)), none{};
  const auto shadow = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    quad(a, b, c, d, edge, edge, none, none, false);
  };
  const Vec2 outLo = lo - reach, outHi = hi + reach;

  batch.Begin(glm::orthoLH_NO(whole.x, whole.x + whole.w, whole.y, whole.y + whole.h, -1.f, 1.f), whole);
  strip(wLo, {wHi.x, lo.y});
  strip({wLo.x, hi.y}, wHi);
  strip({wLo.x, lo.y}, {lo.x, hi.y});
  strip({hi.x, lo.y}, {wHi.x, hi.y});
  shadow({lo.x, lo.y}, {hi.x, lo.y}, {outHi.x, outLo.y}, {outLo.x, outLo.y});
  shadow({hi.x, hi.y}, {lo.x, hi.y}, {outLo.x, outHi.y}, {outHi.x, outHi.y});
  shadow({lo.x, hi.y}, {lo.x, lo.y}, {outLo.x, outLo.y}, {outLo.x, outHi.y});
  shadow({hi.x, lo.y}, {hi.x, hi.y}, {outHi.x, outHi.y}, {outHi.x, outLo.y});
  batch.Flush();
}

bool ClearsWholeScreen(const Camera* camera) {
  const Area& rect = camera->rect;
  return camera->clear == CameraClear::Color && rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= 1 &&
         rect.y + rect.h >= 1;
}

}  // namespace

void SetBackdrop(const std::optional<Color>& top, const std::optional<Color>& bottom) {
  backdrop = top.value_or(kSlate);
  backdropBottom = bottom;
}

void AddPass(std::unique_ptr<ScenePass> pass) { passes.push_back(std::move(pass)); }

void AddOverlay(IOverlay& overlay) { overlays.push_back(&overlay); }

void RemoveOverlay(IOverlay& overlay) { std::erase(overlays, &overlay); }

float OverlayScale() { return overlays.empty() ? 1 : overlays.front()->OverlayScale(); }

void Draw() {
  if (!Display::IsOpen()) return;
  drawCalls = 0;
  Atlas::Trim();

  const std::span<Camera* const> cameras = Camera::All();
  // Pictures take their places on a page in the order they are first asked for, and the backgrounds ask for
  // the white before anything is drawn.
  if (Screen::Frame().Size() != Screen::WindowSize() ||
      std::any_of(cameras.begin(), cameras.end(),
                  [](const Camera* camera) { return camera->backgroundBottom; }))
    Atlas::White();
  while (cameraBatches.size() < cameras.size()) cameraBatches.push_back(std::make_unique<QuadBatch>());
  // A launch's first pages have their new pictures rasterised side by side while the frame is gathered.
  Sprite::RasterizeAside(FrameLoop::IsLaunching());
  for (size_t i = 0; i < cameras.size(); ++i) GatherCamera(*cameras[i], *cameraBatches[i]);
  GatherOverlays();
  Sprite::RasterizeAside(false);
  if (Sprite::RastersWaiting()) {
    // Meanwhile the driver compiles what the quads will be drawn with.
    for (size_t i = 0; i < cameras.size(); ++i) {
      PrepareCamera(cameras[i]->CurrentView());
      cameraBatches[i]->TestDepth(!prepared.empty());
      cameraBatches[i]->CompileAhead();
    }
    overlayBatch.CompileAhead();
  }
  Sprite::FinishRasters();
  for (size_t i = 0; i < cameras.size(); ++i) cameraBatches[i]->Upload();
  overlayBatch.Upload();

  // So is what the first camera's scene hands the driver, while it may still be finishing the frame before.
  if (!cameras.empty()) {
    const View first = cameras[0]->CurrentView();
    PrepareCamera(first);
    for (ScenePass* pass : prepared) pass->Gather(first);
  }

  const Area screen = View::OfScreen().viewport;
  Display::Present();  // the frame before
  DrawBackdrop(cameras);
  Gl::Reset(screen);
  if (std::none_of(cameras.begin(), cameras.end(), ClearsWholeScreen)) Gl::ClearColor(screen, {});
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], *cameraBatches[i], i == 0);
  overlayBatch.Flush();
  Atlas::GrowAhead();
}

Bitmap Capture() {
  if (!Display::IsOpen()) return {};
  Draw();
  return Gl::ReadScreen();
}

bool MayCompile() { return !FrameLoop::IsLaunching(); }

void CountCompile() { ++compiles; }

int Compiles() { return compiles; }

int DrawCalls() { return drawCalls; }

void CountDrawCall() { ++drawCalls; }

}  // namespace Engine::FrameRenderer
