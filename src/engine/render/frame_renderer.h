#pragma once

#include <memory>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/view.h"

namespace Engine {

class QuadBatch;

// Draws solid things for each camera, between its background and its quads.
class ScenePass {
 public:
  virtual ~ScenePass() = default;

  // Gathers what the view sees. False when that is nothing: the camera then spares the depth buffer.
  virtual bool Prepare(const View& view) = 0;

  // Works out, once Prepare has found something, what Draw will hand the driver, without touching the screen;
  // the frame renderer may call it before the frame before is shown. Draw does it where it was not called.
  virtual void Gather(const View& /*view*/) {}

  // Draws what is opaque. Called with the viewport set, depth cleared, and blending, depth test, face
  // culling and scissor off. It may leave any of those switched on.
  virtual void Draw(const View& view) = 0;

  // Then, once every pass has drawn what is opaque and the camera's background lies behind it, the rest,
  // from the same state.
  virtual void DrawBlended(const View& /*view*/) {}
};

// Something drawn over all cameras in screen pixels: a canvas. When a component implements it, cameras leave
// out the particles, trails and lines below its object, and it draws each in its turn with
// QuadRenderer::Draw(batch, View::OfScreen(), opacity).
class IOverlay {
 public:
  virtual ~IOverlay() = default;

  // The batch is begun for the screen.
  virtual void DrawOverlay(QuadBatch& batch) = 0;

  // Greater is drawn later; equals in the order they were added.
  virtual int OverlayOrder() const = 0;

  // Screen pixels per unit of its layout. Effects in it are measured in these units.
  virtual float OverlayScale() const = 0;
};

// A frame is: each camera (background, scene passes, quads), the overlays, the debug GUI. Drawing changes
// nothing in the scene, so frames may go undrawn.
namespace FrameRenderer {

void AddPass(std::unique_ptr<ScenePass> pass);

// What a framed screen lies on where no camera clears the screen with a background of its own: a colour,
// or a gradient from the top one down to the bottom one; without a top one, a dark slate. See
// Screen::SetAspectRange and Backdrop.
void SetBackdrop(const std::optional<Color>& top, const std::optional<Color>& bottom = std::nullopt);

// An overlay must be removed before it is destroyed.
void AddOverlay(IOverlay& overlay);
void RemoveOverlay(IOverlay& overlay);

// The scale of the first overlay added; 1 without any.
float OverlayScale();

// Draws the scene as it stands, as a drawn Scene::Step does; Display::Swap or HandOver shows it. The frame
// handed over before is presented first. Does nothing while the display is closed.
void Draw();

// Draws and reads the picture back; empty while the display is closed. See Bitmap::SavePng.
Bitmap Capture();

// A software driver compiles a program for each pairing of program and state where it is first drawn: tens
// of milliseconds each with a cold cache. A pass that could draw much the same pixels with a program compiled
// already asks whether the frame may take a compile of its own: not while the program launches, whose first
// page compiles only what it cannot do without; the frame after it compiles the rest. Each first draw of a
// pairing is counted, whoever asked.
bool MayCompile();
void CountCompile();
int Compiles();  // counted so far

// Of the latest frame. Passes report each of theirs.
int DrawCalls();
void CountDrawCall();

}  // namespace FrameRenderer

void RegisterRender();

}  // namespace Engine
