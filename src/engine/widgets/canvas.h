#pragma once

#include <optional>
#include <span>

#include "engine/base/enum.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/widgets/widget.h"

namespace Engine {

// A canvas with none above it covers the screen and draws the widgets below it, over all cameras. A nested
// one is drawn as a whole, sorted by its `order` among the other widgets of the nearest canvas above it;
// having an order also frees it from any Clip.
class Canvas final : public Widget, public IOverlay {
 public:
  static void Describe(Fields<Canvas>& fields);

  // The enabled root canvases, back to front.
  static std::span<Canvas* const> Roots();
  // Sizes every root canvas to the screen. Layout::Flush does it.
  static void FitAll();

  // Screen pixels per canvas unit.
  float ScaleFactor() const;

  void Influence(WidgetState& state) const override;

  std::optional<int> order;  // greater is in front; plain widgets count as 0

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;
  void DrawOverlay(QuadBatch& batch) override;
  int OverlayOrder() const override { return order.value_or(0); }
  float OverlayScale() const override { return ScaleFactor(); }

  const Canvas& Root() const;
  void SetListed(bool listed);
  void Fit();
};

// Expand keeps the whole reference resolution on the screen; the two Match modes keep one side of it.
NAMED_ENUM(ScaleMode, Expand, MatchWidth, MatchHeight, ConstantPixelSize);

// Sets the scale of the root canvas on its object.
class CanvasScaler : public Component {
 public:
  static void Describe(Fields<CanvasScaler>& fields);

  float CurrentScale() const;

  ScaleMode mode = ScaleMode::Expand;
  Vec2 referenceResolution{1080, 1920};
  float scaleFactor = 1;  // for ConstantPixelSize
};

// Shows the widgets on and below its object in the world, sorted among sprites: a number over a head, a
// health bar. Scale the object (0.01 gives 100 units to the metre). They are not clipped and take no pointer.
class WorldCanvas : public QuadRenderer {
 public:
  BoundingSphere WorldBounds() const override;
  void Draw(QuadBatch& batch, const View& view, float opacity) const override;

 private:
  void OnCreated() override;
};

// Fades, or switches off, everything on and below its object.
class CanvasGroup : public Widget {
 public:
  static void Describe(Fields<CanvasGroup>& fields);

  void Influence(WidgetState& state) const override;

  float alpha = 1;
  bool interactable = true;
  bool ignorePointer = false;
};

// Cuts the pictures and pointer areas on and below its object to its rectangle.
class Clip : public Widget {
 public:
  void Influence(WidgetState& state) const override;
};

// Lets the pictures on and below its object reach past a framed screen over the rest of the window, cut only
// by the Clips below it: a dimmer that darkens all the player sees, a grown dialog's list. See
// Screen::SetAspectRange.
class ReachWindow : public Widget {
 public:
  void Influence(WidgetState& state) const override { state.reachesWindow = true; }
};

// Stretches its rectangle, whose parent covers the screen, past a framed screen to the window's edges on the
// sides it names, and lets what is on and below it draw there: pointers at what the camera shows beyond the
// frame. On a screen that fills the window it is the parent's rectangle.
class WindowArea : public ReachWindow {
 public:
  static void Describe(Fields<WindowArea>& fields);

  bool left = true, right = true, bottom = true, top = true;

 private:
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;
};

// Grows its object about its pivot in a window too small for the texts below it, until a text of `textSize`
// units is Text::LeastPixels() high, as far as its rectangle and its children's stay inside the window with a
// margin: past a framed screen, which it lets them draw over. For something whole in itself, such as a
// dialog, outside any layout group. With `widen`, a rectangle that the window's height holds back grows
// wider instead, as far as the window's width allows, so that its rows give their texts the room to grow.
// With `narrow`, a rectangle that the window's width holds back grows narrower instead, in its own units, as
// far as the window's height lets it grow, so that the rows and strips across it (a board of cards) take
// fewer to a row or scroll.
class Legible : public ReachWindow {
 public:
  static void Describe(Fields<Legible>& fields);

  // The enabled ones, in the order they were enabled.
  static std::span<Legible* const> Shown();
  // What a grown widget keeps clear of the window's edges and of its neighbours, in pixels.
  static float WindowMargin();

  float Growth() const { return growth; }
  float Widening() const { return widening; }

  float textSize = 30;  // the smallest text below it, in units
  bool widen = false;
  bool narrow = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void SetWidening(float newWidening);

  float growth = 1;
  float widening = 1;  // of the rectangle's width, in its own units
};

// Around a rectangle and those of its object's active children, in screen pixels.
Area BoundsOnScreen(const Rect& rect);

// Keeps its rectangle, whose parent covers the screen, on the screen's safe area.
class SafeArea : public Widget {
 private:
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace Engine
