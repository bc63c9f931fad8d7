#include "engine/widgets/hud_group.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/text.h"

namespace Engine {
namespace {

std::vector<HudGroup*> groups;

// How far apart two areas stand: the wider of their gaps along the two axes, negative where they overlap.
float Apart(const Area& a, const Area& b) {
  const Vec2 gap = glm::max(a.Min() - b.Max(), b.Min() - a.Max());
  return std::max(gap.x, gap.y);
}

// The largest value from `low` to `high` for which `holds` is true, given that it is at `low` and, once
// false, stays false above.
template <class Holds>
float Largest(float low, float high, const Holds& holds) {
  if (holds(high)) return high;
  for (int step = 0; step < 20; ++step) {
    const float middle = (low + high) / 2;
    (holds(middle) ? low : high) = middle;
  }
  return low;
}

// A group as it would lie ungrown, in screen pixels, and where it lies at any growth.
struct Placing {
  HudGroup* group = nullptr;
  Vec2 pivot{0};
  Area bounds;
  glm::ivec2 outward{0};    // on each axis the edge of the screen it hangs on: -1 low, 1 high, 0 neither
  float pixelsPerUnit = 1;  // of its parent
  Area room;                // the window but a margin, or wider where it lies ungrown
  float wanted = 1;
  float growth = 1;
  Vec2 slide{0};  // to keep clear of a neighbour

  // Grown about the pivot, it moves out towards its edges by as much as it grew in from them, as far as the
  // room goes.
  Vec2 ShiftAt(float at) const {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
      const float low = pivot[axis] + (bounds.Min()[axis] - pivot[axis]) * at;
      const float high = pivot[axis] + (bounds.Max()[axis] - pivot[axis]) * at;
      // An edge group, once it grows at all, goes out twice its depth farther, leaving room for a group that
      // hangs on the screen's edge below it.
      const float beyond = group->edge && at > 1 ? 2 * (high - low) : 0;
      if (outward[axis] > 0) {
        const float wanted = bounds.Min()[axis] - low + beyond;
        shift[axis] = std::clamp(wanted, 0.f, std::max(room.Max()[axis] - high, 0.f));
      } else if (outward[axis] < 0) {
        const float wanted = high - bounds.Max()[axis] + beyond;
        shift[axis] = -std::clamp(wanted, 0.f, std::max(low - room.Min()[axis], 0.f));
      }
    }
    return shift;
  }
  Area At(float at) const {
    const Vec2 shift = ShiftAt(at) + slide;
    return Area::Between(pivot + (bounds.Min() - pivot) * at + shift,
                         pivot + (bounds.Max() - pivot) * at + shift);
  }
  bool Fits(float at) const { return Holds(At(at)); }
  bool Holds(const Area& area) const {
    constexpr float kSlack = 0.01f;
    return glm::all(glm::greaterThanEqual(area.Min(), room.Min() - kSlack)) &&
           glm::all(glm::lessThanEqual(area.Max(), room.Max() + kSlack));
  }
};

// The canvases an object is drawn in, from the root down.
std::vector<const Canvas*> CanvasesOf(const SceneObject& object) {
  std::vector<const Canvas*> canvases;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (const Canvas* canvas = above->GetComponent<Canvas>()) canvases.insert(canvases.begin(), canvas);
  }
  return canvases;
}

// Whether `front` is drawn over `back` for certain: by their root canvases' places, or by the orders of the
// canvases where their ways part.
bool DrawnOver(const SceneObject& front, const SceneObject& back) {
  const auto a = CanvasesOf(front), b = CanvasesOf(back);
  if (a.empty() || b.empty()) return false;
  if (a[0] != b[0]) {
    const auto roots = Canvas::Roots();
    return std::ranges::find(roots, a[0]) > std::ranges::find(roots, b[0]);
  }
  size_t split = 1;
  while (split < a.size() && split < b.size() && a[split] == b[split]) ++split;
  const auto orderAt = [&](const std::vector<const Canvas*>& canvases) {
    return split < canvases.size() ? canvases[split]->order.value_or(0) : 0;
  };
  return orderAt(a) > orderAt(b);
}

int EdgeOf(float anchorMin, float anchorMax) {
  if (anchorMin == 1 && anchorMax == 1) return 1;
  if (anchorMin == 0 && anchorMax == 0) return -1;
  return 0;
}

}  // namespace

void HudGroup::Describe(Fields<HudGroup>& fields) {
  fields.Optional("textSize", &HudGroup::textSize).Optional("edge", &HudGroup::edge);
}

void HudGroup::OnEnabled() { groups.push_back(this); }

void HudGroup::OnDisabled() {
  std::erase(groups, this);
  Apply(1, Vec2(0));
}

void HudGroup::Apply(float newGrowth, Vec2 newShift) {
  if (newShift != shift) {
    Rect& rect = GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() - shift + newShift);
    shift = newShift;
  }
  if (newGrowth != growth) {
    growth = newGrowth;
    Owner()->SetLocalScale(Vec3(growth));
  }
}

void HudGroup::ArrangeAll() {
  const Area frame = Screen::Frame();
  const float margin = Legible::WindowMargin();
  Area window{-frame.x, -frame.y, Screen::WindowSize().x, Screen::WindowSize().y};
  window = Area::Between(window.Min() + margin, window.Max() - margin);

  std::vector<Placing> placings;
  bool anyToDo = false;
  for (HudGroup* group : groups) {
    const SceneObject* parent = group->Owner()->Parent();
    const float pixelsPerUnit = parent ? parent->WorldScale().x : 0;
    if (pixelsPerUnit <= 0) continue;
    Placing& placing = placings.emplace_back();
    placing.group = group;
    placing.pixelsPerUnit = pixelsPerUnit;
    placing.wanted = std::max(Text::LeastPixels() / (group->textSize * pixelsPerUnit), 1.f);
    anyToDo |= placing.wanted > 1 || group->growth != 1 || group->shift != Vec2(0);
    // Where it would lie ungrown.
    const Rect& rect = group->GetRect();
    const Vec2 now(group->Owner()->Position());
    placing.pivot = now - group->shift * pixelsPerUnit;
    const Area bounds = BoundsOnScreen(rect);
    placing.bounds = Area::Between(placing.pivot + (bounds.Min() - now) / group->growth,
                                   placing.pivot + (bounds.Max() - now) / group->growth);
    placing.outward = {EdgeOf(rect.AnchorMin().x, rect.AnchorMax().x),
                       EdgeOf(rect.AnchorMin().y, rect.AnchorMax().y)};
    placing.room = Area::Between(glm::min(window.Min(), placing.bounds.Min()),
                                 glm::max(window.Max(), placing.bounds.Max()));
  }
  if (!anyToDo) return;

  for (Placing& placing : placings) {
    placing.growth = Largest(1.f, placing.wanted, [&](float at) { return placing.Fits(at); });
  }
  // A group keeps as clear as it stood ungrown, up to the margin, of each dialog on screen that it is drawn
  // over, and then of each other group. Each pair gives up growth in proportion, and since a smaller growth
  // never reaches farther, a pair that is clear stays clear.
  const auto clearance = [&](const Area& a, const Area& b) { return std::min(Apart(a, b), margin) - 0.01f; };
  // Of a dialog in front of it, it may slip under the dimmer.
  struct Dialog {
    const Legible* legible;
    Area area;
  };
  std::vector<Dialog> dialogs;
  for (const Legible* dialog : Legible::Shown())
    dialogs.push_back({dialog, BoundsOnScreen(dialog->GetRect())});
  const auto avoids = [](const Placing& placing, const Dialog& dialog) {
    return DrawnOver(*placing.group->Owner(), *dialog.legible->Owner());
  };
  for (const auto& [legible, area] : dialogs) {
    for (Placing& placing : placings) {
      const float least = clearance(placing.bounds, area);
      if (least <= 0 || !avoids(placing, {legible, area})) continue;
      placing.growth =
          Largest(1.f, placing.growth, [&](float at) { return Apart(placing.At(at), area) >= least; });
    }
  }
  // Before they give up growth, a pair may come clear by the least slide of one of them that keeps it in the
  // window and clear of all the others: along an axis where it hangs on no edge, or in from its edge (a hint
  // beside the buttons it points at, a row of buttons under the counters).
  struct Slide {
    Placing* moving;
    Vec2 step;
  };
  const auto slideOf = [](Placing& moving, const Placing& other, float least,
                          int axis) -> std::optional<Slide> {
    const int edge = moving.outward[axis];
    if (edge != 0 && moving.group->edge) return std::nullopt;
    const Area a = moving.At(moving.growth), b = other.At(other.growth);
    // A little over the least, so that rounding cannot leave it a hair short.
    constexpr float kOver = 0.05f;
    const bool below = edge != 0 ? edge > 0 : a.Center()[axis] < b.Center()[axis];
    Vec2 step(0);
    step[axis] = below ? std::min(b.Min()[axis] - least - kOver - a.Max()[axis], 0.f)
                       : std::max(b.Max()[axis] + least + kOver - a.Min()[axis], 0.f);
    return Slide{&moving, step};
  };
  const auto slideClear = [&](Placing& a, Placing& b, float least, bool apply) {
    std::vector<Slide> slides;
    for (int axis = 0; axis < 2; ++axis) {
      for (const auto& [moving, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (const auto slide = slideOf(*moving, *other, least, axis)) slides.push_back(*slide);
      }
    }
    std::ranges::stable_sort(slides, {}, [](const Slide& slide) { return glm::length(slide.step); });
    for (const auto& [moving, step] : slides) {
      const Area now = moving->At(moving->growth);
      const Area moved = Area::Between(now.Min() + step, now.Max() + step);
      if (!moving->Holds(moved)) continue;
      const bool clear = std::ranges::all_of(placings, [&](const Placing& third) {
        if (&third == moving) return true;
        const float need = &third == &a || &third == &b ? least : clearance(moving->bounds, third.bounds);
        return need <= 0 || Apart(moved, third.At(third.growth)) >= need;
      });
      const bool clearOfDialogs = std::ranges::all_of(dialogs, [&](const Dialog& dialog) {
        const float need = clearance(moving->bounds, dialog.area);
        return need <= 0 || !avoids(*moving, dialog) || Apart(moved, dialog.area) >= need;
      });
      if (!clear || !clearOfDialogs) continue;
      if (apply) moving->slide += step;
      return true;
    }
    return false;
  };
  const auto sizeOf = [](const Placing& placing) { return placing.bounds.w * placing.bounds.h; };
  for (size_t i = 0; i < placings.size(); ++i) {
    for (size_t j = i + 1; j < placings.size(); ++j) {
      Placing* a = &placings[i];
      Placing* b = &placings[j];
      const float least = clearance(a->bounds, b->bounds);
      if (least <= 0 || Apart(a->At(a->growth), b->At(b->growth)) >= least) continue;
      // Of two slides as long, the smaller group's.
      if (sizeOf(*b) < sizeOf(*a)) std::swap(a, b);
      if (slideClear(*a, *b, least, true)) continue;
      // Else both give up growth alike, as little as lets them stand apart or one of them slide.
      const float growthA = a->growth, growthB = b->growth;
      const auto share = [&](float t) {
        a->growth = 1 + t * (growthA - 1);
        b->growth = 1 + t * (growthB - 1);
      };
      const float most = Largest(0.f, 1.f, [&](float t) {
        share(t);
        return Apart(a->At(a->growth), b->At(b->growth)) >= least || slideClear(*a, *b, least, false);
      });
      share(most);
      if (Apart(a->At(a->growth), b->At(b->growth)) < least) slideClear(*a, *b, least, true);
    }
  }

  for (const Placing& placing : placings) {
    HudGroup& group = *placing.group;
    const Vec2 slide = placing.growth > 1 ? placing.slide : Vec2(0);
    const Vec2 shift = (placing.ShiftAt(placing.growth) + slide) / placing.pixelsPerUnit;
    // Small changes wait, so that a group does not creep from frame to frame.
    constexpr float kSteady = 0.002f, kSteadyShift = 0.05f;
    const bool grew =
        std::abs(placing.growth - group.growth) >= kSteady || (placing.growth == 1) != (group.growth == 1);
    const bool moved = glm::any(glm::greaterThanEqual(glm::abs(shift - group.shift), Vec2(kSteadyShift))) ||
                       (shift == Vec2(0)) != (group.shift == Vec2(0));
    if (grew || moved) group.Apply(placing.growth, shift);
  }
}

}  // namespace Engine
