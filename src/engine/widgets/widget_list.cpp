/*
 * Flattens a scene tree into one back-to-front list of widgets and effects with their inherited
 * state, and draws it on the screen or in the world. Visit collects the entries, SortAsOne orders
 * them, and both drawing methods walk what Gather returns. The list lives in a buffer that the
 * next Gather on the same object refills, so no Gather may run on it during a walk.
 */
#include "engine/widgets/widget_list.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"

namespace Engine {
namespace {

constexpr float kFaintest = 1.f / 255;
constexpr float kOverhang = 16;  // pixels that outlines and shadows may reach beyond a rectangle

// Rounds up to a few steps, so that something growing is not rasterised anew in every frame.
float Stepped(float scale) { return std::exp2(std::ceil(std::log2(std::max(scale, 0.25f)) * 2 - 0.3f) / 2); }

float ScaleOf(const Mat4& transform) {
  return std::max(glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])));
}

bool IsClippedAway(const Widget& widget, const WidgetState& state) {
  // ScreenArea does not include the motion, so a moved picture cannot be judged by it and is
  // drawn.
  if (!state.clip || state.motion != Mat4(1)) return false;
  const Area area = widget.GetRect().ScreenArea();
  return Area::Between(area.Min() - kOverhang, area.Max() + kOverhang).Intersection(*state.clip).Empty();
}

}  // namespace

// The state comes by value, so what one child changes reaches its own subtree but not its
// siblings.
void WidgetList::Visit(const SceneObject& object, WidgetState state) {
  const size_t first = entries.size();
  const Canvas* canvas = nullptr;
  for (const Component* component : object.Components()) {
    // Failed casts are what a walk costs, and every object has a Rect.
    const std::type_info* type = &typeid(*component);
    if (!component->Enabled() || type == &typeid(Rect)) continue;
    if (const auto* widget = dynamic_cast<const Widget*>(component)) {
      if (type == &typeid(Canvas)) canvas = static_cast<const Canvas*>(widget);
      widget->Influence(state);
      // The state stays blank for now, since a later component of the same object may still change
      // it.
      entries.push_back({widget, nullptr, {}, {0, entries.size()}});
    } else if (const auto* effect = dynamic_cast<const QuadRenderer*>(component)) {
      entries.push_back({nullptr, effect, {}, {0, entries.size()}});
    }
  }
  // Must come before the children are visited: until then the entries from `first` on are exactly
  // this object's, and all of them get the finished state.
  for (size_t i = first; i < entries.size(); ++i) entries[i].state = state;
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf()) Visit(*child, state);
  }
  // Done after the children, so the whole subtree moves as one block when an outer canvas sorts.
  if (canvas) SortAsOne(first, canvas->order.value_or(0));
}

void WidgetList::SortAsOne(size_t first, int order) {
  const std::span range = std::span(entries).subspan(first);
  if (!std::ranges::is_sorted(range, {}, &Entry::rank)) std::ranges::sort(range, {}, &Entry::rank);
  // New ranks freeze the sorted order under this canvas's own. In a canvas of order 5 starting at
  // entry 3, a nested entry ranked {-1, 4} sorts before {0, 3}, and the two become {5, 3} and {5,
  // 4}.
  for (size_t i = first; i < entries.size(); ++i) entries[i].rank = {order, i};
}

std::span<const WidgetList::Entry> WidgetList::Gather(const SceneObject& root) {
  entries.clear();
  Visit(root, {});
  SortAsOne(0, 0);
  return entries;
}

void WidgetList::DrawOnScreen(const SceneObject& root, QuadBatch& batch, float scale) {
  const View view = View::OfScreen();
  const Area frame = Screen::Frame();
  const Area window{-frame.x, -frame.y, Screen::WindowSize().x, Screen::WindowSize().y};
  std::optional<Area> clip;
  bool outer = false;
  for (const auto& [widget, effect, state, rank] : Gather(root)) {
    if (state.opacity < kFaintest || (widget && IsClippedAway(*widget, state))) continue;
    // A Clip below a ReachWindow cuts within the window rather than the framed screen: a dialog grown past
    // the frame keeps its whole list.
    const bool reaches = state.reachesWindow;
    // Clips are pushed only when they differ from the previous entry's. Both are then rebuilt,
    // popped in the reverse of the order in which they were pushed.
    if (state.clip != clip || reaches != outer) {
      if (clip) batch.PopClip();
      if (outer) batch.PopClip();
      clip = state.clip;
      outer = reaches;
      if (outer) batch.PushOuterClip(window);
      if (clip) batch.PushClip(*clip);
    }
    if (effect) {
      effect->Draw(batch, view, state.opacity);
      continue;
    }
    const Mat4 world = widget->Owner()->WorldMatrix();
    // The density is stepped relative to `scale` and ignores the motion: a widget at 1.05 times
    // the scale still uses exactly `scale`, while one at 1.2 times uses about 1.41 times it.
    widget->Draw({batch, state.motion * world, scale * Stepped(ScaleOf(world) / scale), state.opacity,
                  state.grey, true});
  }
  if (clip) batch.PopClip();
  if (outer) batch.PopClip();
}

void WidgetList::DrawInWorld(const SceneObject& root, QuadBatch& batch, const View& view) {
  // Measured once, at the root, for every widget below it.
  const float pixelsPerUnit = view.PixelsPerUnit(root.Position());
  for (const auto& [widget, effect, state, rank] : Gather(root)) {
    if (!widget || state.opacity < kFaintest) continue;
    const Mat4 world = widget->Owner()->WorldMatrix();
    widget->Draw({batch, state.motion * world, Stepped(ScaleOf(world) * pixelsPerUnit), state.opacity,
                  state.grey, false});
  }
}

}  // namespace Engine
