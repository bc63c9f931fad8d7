/*
 * Reports what the player can see and tap, and registers the widget types and the systems that
 * drive them. VisibleWidgets settles the layout, gathers each root canvas, and in a second pass
 * asks the pointer code where taps would land.
 */
#include "engine/widgets/widgets.h"

#include "engine/content/types.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/hud_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/motion.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_list.h"

namespace Engine {

std::vector<VisibleWidget> VisibleWidgets() {
  // The rectangles and text overflow read below depend on a settled layout.
  Layout::Flush();
  const Area screen{0, 0, Screen::Size().x, Screen::Size().y};
  const Area frame = Screen::Frame();
  const Area window{-frame.x, -frame.y, Screen::WindowSize().x, Screen::WindowSize().y};
  std::vector<VisibleWidget> visible;
  WidgetList list;
  for (const Canvas* root : Canvas::Roots()) {
    for (const auto& [widget, effect, state, rank] : list.Gather(*root->Owner())) {
      // Entries of one object lie next to each other, so comparing with the last one reported is
      // enough to list an object with several widgets once.
      if (!widget || (!visible.empty() && visible.back().object.Get() == widget->Owner())) continue;
      const Area& shown = state.reachesWindow ? window : screen;
      const Area area =
          widget->GetRect().ScreenArea().Intersection(shown).Intersection(state.clip.value_or(shown));
      const Text* text = widget->Owner()->GetComponent<Text>();
      if (text && !text->Enabled()) text = nullptr;
      const bool overflows = text && text->Overflows();
      // An overflowing text is reported even when its rectangle has no visible area, since its
      // letters may show outside it.
      if (state.opacity <= 0 || (!overflows && area.Empty())) continue;
      visible.push_back({widget->Owner(), area, text ? text->PlainText() : "", false, overflows});
    }
  }
  for (VisibleWidget& widget : visible) {
    SceneObject* object = widget.object;
    // The object must take its own taps rather than pass them to another, and nothing with a
    // different target may cover its middle.
    widget.tappable = Pointer::TapTargetOf(object) == object &&
                      Pointer::TapTargetOf(Pointer::HitAt(widget.area.Center())) == object;
  }
  return visible;
}

void RegisterWidgets() {
  // Lower numbers run earlier within a phase, as the -1 below does, so dispatch follows the input
  // systems numbered under 10.
  constexpr int kAfterInput = 10;
  Types::Register<Rect, Canvas, CanvasScaler, WorldCanvas, CanvasGroup, Clip, ReachWindow, WindowArea,
                  Legible, HudGroup, SafeArea, Image, Text, Motion>();
  Types::Register<Row, Column, Grid, LayoutElement, ContentFitter>();
  Types::Register<Button, Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollView, PointerEvents>();
  Scene::AddSystem(Phase::Input, Pointer::Dispatch, kAfterInput);
  // Flushed here as well as in the Layout phase, so that what runs after this phase finds
  // rectangles arranged.
  Scene::AddSystem(Phase::BeforeStart, Layout::Flush);
  // The HUD's groups grow before the layouts, which then fit their texts to the growth.
  Scene::AddSystem(Phase::Layout, HudGroup::ArrangeAll, -1);
  Scene::AddSystem(Phase::Layout, Layout::Flush);
  Scene::AddSystem(Phase::Reset, Pointer::Reset);
}

}  // namespace Engine
