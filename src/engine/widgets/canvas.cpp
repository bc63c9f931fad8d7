/*
 * Sizes canvases to the screen and holds the components that shape the widgets below them:
 * scaling, fading, clipping, and fitting to the safe area, the window or a readable text size.
 * Only an enabled canvas with no canvas above it is a root; roots are listed here, registered with
 * the frame renderer and fitted to the screen. Nested canvases take their scale from their root.
 * The Influence methods each modify a WidgetState handed to them, while the OnFrame methods keep
 * rectangles in step with the screen.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_list.h"

namespace Engine {
namespace {

std::vector<Canvas*> roots;
std::vector<Legible*> legibles;

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) { fields.Optional("order", &Canvas::order); }

std::span<Canvas* const> Canvas::Roots() {
  const auto isBehind = [](const Canvas* a, const Canvas* b) {
    return a->OverlayOrder() < b->OverlayOrder();
  };
  // Sorting waits until the list is asked for, so an order may change at any time. Canvases of
  // equal order keep the order in which they were listed.
  if (!std::is_sorted(roots.begin(), roots.end(), isBehind))
    std::stable_sort(roots.begin(), roots.end(), isBehind);
  return roots;
}

void Canvas::FitAll() {
  for (Canvas* canvas : roots) canvas->Fit();
}

const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  // Goes all the way up instead of stopping at the first canvas, so the outermost one wins.
  for (SceneObject* object = Owner()->Parent(); object; object = object->Parent()) {
    if (const Canvas* canvas = object->GetComponent<Canvas>()) root = canvas;
  }
  return *root;
}

float Canvas::ScaleFactor() const {
  // A scaler on a nested canvas has no say.
  const CanvasScaler* scaler = Root().Owner()->GetComponent<CanvasScaler>();
  return scaler ? scaler->CurrentScale() : 1;
}

void Canvas::Fit() {
  const float scale = ScaleFactor();
  Rect& rect = GetRect();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  // With both anchors on one point the size delta is the whole size. A 1920x1080 screen at scale
  // 1.5 gives 1280x720 units, which the local scale turns back into pixels.
  rect.SetSizeDelta(Screen::Size() / scale);
  const Vec3 position(Screen::Size() * rect.Pivot(), 0);
  if (Owner()->LocalScale() != Vec3(scale)) Owner()->SetLocalScale(Vec3(scale));
  if (Owner()->Position() != position) Owner()->SetPosition(position);
}

void Canvas::SetListed(bool listed) {
  // Makes repeated calls harmless: enabling and reparenting may both ask for the same state, and a
  // second entry would fit and register the canvas twice.
  if (listed == (std::find(roots.begin(), roots.end(), this) != roots.end())) return;
  if (listed) {
    roots.push_back(this);
    FrameRenderer::AddOverlay(*this);
    Fit();
  } else {
    std::erase(roots, this);
    FrameRenderer::RemoveOverlay(*this);
  }
}

void Canvas::OnCreated() {
  Widget::OnCreated();
  // Gives the canvas its size before it is ever enabled.
  if (&Root() == this) Fit();
}

void Canvas::OnEnabled() { SetListed(&Root() == this); }
void Canvas::OnDisabled() { SetListed(false); }
// A root moved under another canvas leaves the list, and one moved out joins it.
void Canvas::OnParentChanged() { SetListed(ActiveAndEnabled() && &Root() == this); }

void Canvas::Influence(WidgetState& state) const {
  // A canvas with an order of its own escapes the clip gathered so far.
  if (order) state.clip.reset();
}

void Canvas::DrawOverlay(QuadBatch& batch) {
  static WidgetList list;
  list.DrawOnScreen(*Owner(), batch, ScaleFactor());
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Optional("mode", &CanvasScaler::mode)
      .Optional("referenceResolution", &CanvasScaler::referenceResolution)
      .Optional("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::CurrentScale() const {
  // A 1920x1080 screen over a reference of 1280x960 gives 1.5 and 1.125. Expand takes the smaller,
  // so the whole reference area fits. The lower bound of 1 prevents a division by zero.
  const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
  switch (mode) {
    case ScaleMode::Expand: return std::min(ratio.x, ratio.y);
    case ScaleMode::MatchWidth: return ratio.x;
    case ScaleMode::MatchHeight: return ratio.y;
    case ScaleMode::ConstantPixelSize: break;
  }
  // Stays above zero because Fit and Legible divide by the scale.
  return std::max(scaleFactor, 0.001f);
}

void WorldCanvas::OnCreated() { Rect::Of(Owner()); }

BoundingSphere WorldCanvas::WorldBounds() const {
  // Twice as wide as the rectangle needs, since widgets often stick out of it.
  const auto corners = Rect::Of(Owner())->WorldCorners();
  // The full diagonal serves as the radius: a 3x4 rectangle gets 5, where 2.5 would just enclose
  // it.
  return {(corners[0] + corners[2]) / 2.f, glm::distance(corners[0], corners[2])};
}

void WorldCanvas::Draw(QuadBatch& batch, const View& view, float) const {
  static WidgetList list;
  list.DrawInWorld(*Owner(), batch, view);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Optional("alpha", &CanvasGroup::alpha)
      .Optional("interactable", &CanvasGroup::interactable)
      .Optional("ignorePointer", &CanvasGroup::ignorePointer);
}

void CanvasGroup::Influence(WidgetState& state) const {
  // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25, and a group cannot undo an outer
  // one's ignorePointer.
  state.opacity *= std::clamp(alpha, 0.f, 1.f);
  state.ignoresPointer |= ignorePointer;
}

void Clip::Influence(WidgetState& state) const {
  const auto corners = GetRect().WorldCorners();
  const Vec2 a = state.motion * Vec4(corners[0], 1), b = state.motion * Vec4(corners[2], 1);
  const Area area = Area::Between(glm::min(a, b), glm::max(a, b));
  // A nested clip can only narrow the one around it.
  state.clip = state.clip ? state.clip->Intersection(area) : area;
}

void SafeArea::OnFrame() {
  const Area safe = Screen::SafeArea();
  GetRect().SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

void WindowArea::Describe(Fields<WindowArea>& fields) {
  fields.Optional("left", &WindowArea::left)
      .Optional("right", &WindowArea::right)
      .Optional("bottom", &WindowArea::bottom)
      .Optional("top", &WindowArea::top);
}

void WindowArea::OnFrame() {
  const Area frame = Screen::Frame();
  // The window's edges as fractions of the screen area, which may lie outside 0 to 1. A screen
  // 1920 wide that starts at 40 in a window 2000 wide gives about -0.021 and 1.021. Sides that are
  // not chosen stay at the screen's own edge.
  const Vec2 size = Screen::Size(), low = -frame.Min() / size,
             high = (Screen::WindowSize() - frame.Min()) / size;
  GetRect().SetAnchors({left ? low.x : 0, bottom ? low.y : 0}, {right ? high.x : 1, top ? high.y : 1});
}

Area BoundsOnScreen(const Rect& rect) {
  Area bounds = rect.ScreenArea();
  // Looks one level down only, at active children that have a rectangle.
  for (const SceneObject* child : rect.Owner()->Children()) {
    const Rect* childRect = child->GetComponent<Rect>();
    if (!child->ActiveSelf() || !childRect) continue;
    const Area area = childRect->ScreenArea();
    bounds = Area::Between(glm::min(bounds.Min(), area.Min()), glm::max(bounds.Max(), area.Max()));
  }
  return bounds;
}

void Legible::Describe(Fields<Legible>& fields) {
  fields.Optional("textSize", &Legible::textSize)
      .Optional("widen", &Legible::widen)
      .Optional("narrow", &Legible::narrow);
}

std::span<Legible* const> Legible::Shown() { return legibles; }

float Legible::WindowMargin() {
  const Vec2 window = Screen::WindowSize();
  // A window of 1920x1080 gets 16.2 pixels, and one with a short side of 200 gets the minimum of
  // 4.
  return std::max(0.015f * std::min(window.x, window.y), 4.f);
}

void Legible::OnEnabled() {
  legibles.push_back(this);
  // Applies the growth at once, without waiting for the next frame.
  OnFrame();
}

void Legible::OnDisabled() {
  std::erase(legibles, this);
  growth = 1;
  Owner()->SetLocalScale(Vec3(1));
  SetWidening(1);
}

void Legible::SetWidening(float newWidening) {
  if (newWidening == widening) return;
  Rect& rect = GetRect();
  // `widening` must be the factor already in the width. At 1.5 a width of 150 has a base of 100,
  // so going to 1.2 takes 30 off the size delta. Working on the delta leaves the anchors alone.
  const float width = rect.Width() / widening;
  const Vec2 delta = rect.SizeDelta();
  rect.SetSizeDelta({delta.x + (newWidening - widening) * width, delta.y});
  widening = newWidening;
}

void Legible::OnFrame() {
  const Canvas* canvas = Owner()->GetComponentInParents<Canvas>();
  if (!canvas) return;
  // If 12 pixels are the least, a text size of 20 at a canvas scale of 0.4 shows 8 pixels and
  // wants a factor of 1.5.
  const float wanted = std::max(Text::LeastPixels() / (textSize * canvas->ScaleFactor()), 1.f);
  // Where it would lie ungrown and unwidened, in screen pixels around its pivot.
  const Vec2 pivot(Owner()->Position());
  const Area bounds = BoundsOnScreen(GetRect());
  // Dividing out the present factors keeps the result from feeding on itself frame after frame.
  const Vec2 shrink(growth * widening, growth);
  const Vec2 low = pivot + (bounds.Min() - pivot) / shrink, high = pivot + (bounds.Max() - pivot) / shrink;

  const Area frame = Screen::Frame();
  const Vec2 window = Screen::WindowSize();
  const float margin = WindowMargin();
  const Vec2 room0 = -frame.Min() + margin, room1 = window - frame.Min() - margin;
  // The largest factor each axis allows.
  Vec2 most(wanted);
  for (int axis = 0; axis < 2; ++axis) {
    // A side that does not reach beyond the pivot sets no limit, which also avoids dividing by
    // zero. With the pivot at 100, the low edge at 60 and the room starting at 20, the limit is 80
    // / 40 = 2.
    if (low[axis] < pivot[axis])
      most[axis] = std::min(most[axis], (pivot[axis] - room0[axis]) / (pivot[axis] - low[axis]));
    if (high[axis] > pivot[axis])
      most[axis] = std::min(most[axis], (room1[axis] - pivot[axis]) / (high[axis] - pivot[axis]));
  }
  float grown = std::max(std::min(most.x, most.y), 1.f);
  // Width may use what height could not: wanting 2 with limits of 1.8 and 1.2 grows by 1.2 and
  // widens by 1.5, which comes to 1.8 across.
  float widened = widen ? std::max(std::min(wanted, most.x) / grown, 1.f) : 1.f;
  // The opposite trade: limits of 1.2 and 1.8 grow by 1.8 and narrow to about 0.67, so the width
  // still ends at 1.2.
  if (narrow && most.x < most.y) {
    grown = std::max(std::min(wanted, most.y), 1.f);
    widened = std::min(most.x / grown, 1.f);
  }
  // Ignores rounding noise, which would otherwise change the rectangle on frames where nothing
  // moved.
  if (std::abs(grown - growth) < 0.002f && std::abs(widened - widening) < 0.002f) return;
  growth = grown;
  Owner()->SetLocalScale(Vec3(growth));
  SetWidening(widened);
}

}  // namespace Engine
