/*
 * Scrolls by shifting the anchored position of `content`. Drag events move it at once and add to
 * the frame's total, from which OnLateFrame derives a velocity; wheel notches only add to a
 * distance still to go. While no drag is on, Coast spends both each frame and pulls the content
 * back from beyond an end. All of them measure against TravelLeft, the range of shifts still
 * allowed, so a range that excludes zero means the content is out of bounds.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/layout.h"

namespace Engine {
namespace {

// Rates are per second, of exponential decay.
constexpr float kFriction = 3;
constexpr float kBraking = 30;  // beyond an end
constexpr float kSpringBack = 14;
constexpr float kWheelEase = 18;
constexpr float kFingerMemory = 25;
constexpr float kRubber = 0.35f;  // of a drag beyond an end
constexpr float kWheelStep = 180;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.05f;

// The share left after `seconds`. Shares multiply, so two short frames decay as much as one long
// one.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Required("content", &ScrollView::content)
      .Optional("horizontal", &ScrollView::horizontal)
      .Optional("vertical", &ScrollView::vertical)
      .Optional("inertia", &ScrollView::inertia)
      .Optional("elastic", &ScrollView::elastic)
      .Optional("onValueChanged", &ScrollView::onValueChanged)
      .Optional("onDragStart", &ScrollView::onDragStart)
      .Optional("onDragEnd", &ScrollView::onDragEnd);
}

// Worked out in the view's own space. For a view from -50 to 50 and content from -250 to 50, least
// is 0 and most is 200: the top is showing, and the content can go up by 200 but not down.
ScrollView::Travel ScrollView::TravelLeft() const {
  const Rect& view = GetRect();
  const auto corners = content->WorldCorners();
  const Vec2 a = view.ToLocal(corners[0]), b = view.ToLocal(corners[2]);
  if (a == b) return {Vec2(0), Vec2(0)};  // scaled to nothing, so there is no telling
  // Content smaller than the view rests where its pivot says.
  const Vec2 slack = glm::max(view.Size() - glm::abs(b - a), Vec2(0));
  const Vec2 low = glm::min(a, b) - slack * content->Pivot(),
             high = glm::max(a, b) + slack * (1.f - content->Pivot());
  const Vec2 viewLow = -view.Pivot() * view.Size(), most = viewLow - low;
  return {glm::min(viewLow + view.Size() - high, most), most};
}

Vec2 ScrollView::CurrentPosition() const {
  const auto [least, most] = TravelLeft();
  Vec2 position = content->Pivot();
  for (const int axis : {0, 1}) {
    // An axis with no room to scroll has no position of its own and reports the content's pivot.
    if (most[axis] - least[axis] > kRestDistance) position[axis] = most[axis] / (most[axis] - least[axis]);
  }
  return position;
}

Vec2 ScrollView::NormalizedPosition() const {
  Layout::Flush();
  return CurrentPosition();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (horizontal) SetPosition(0, position.x);
  if (vertical) SetPosition(1, position.y);
}

void ScrollView::SetPosition(int axis, float position) {
  if (!std::isfinite(position)) return;
  Layout::Flush();
  const auto [least, most] = TravelLeft();
  Vec2 shift(0);
  // Position 0 is the largest shift, which shows the low end. With least 0 and most 200, 0.25
  // gives 150.
  shift[axis] = glm::mix(most[axis], least[axis], std::clamp(position, 0.f, 1.f));
  velocity[axis] = wheelLeft[axis] = 0;
  Shift(shift);
}

void ScrollView::Shift(Vec2 shift) {
  if (shift != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

// Asked of the input, because a press on a button in the list goes to that button alone.
bool ScrollView::IsNewlyTouched() const {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && GetRect().Contains(touch.position);
  });
}

// A swipe across its direction is left to a scroll view around it.
bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  if (way.x > way.y ? horizontal : vertical) return true;
  return !Owner()->Parent() || !Owner()->Parent()->GetComponentInParents<ScrollView>();
}

void ScrollView::OnDragStart(const PointerEvent&) {
  dragging = true;
  velocity = wheelLeft = Vec2(0);
  onDragStart();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 wanted =
      (GetRect().ToLocal(event.position) - GetRect().ToLocal(event.position - event.delta)) * Axes();
  // Moving back towards the range is free, as is moving within it.
  const auto [least, most] = TravelLeft();
  // With least 0 and most 200, a wanted -40 has no free part and moves -14 if elastic, otherwise
  // 0. When already 30 beyond that end, least is 30, and a wanted 20 back is granted in full.
  const Vec2 free = glm::clamp(wanted, glm::min(least, Vec2(0)), glm::max(most, Vec2(0)));
  const Vec2 shift = free + (wanted - free) * (elastic ? kRubber : 0);
  draggedThisFrame += shift;
  Shift(shift);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  dragging = false;
  if (!inertia) velocity = Vec2(0);
  onDragEnd();
}

void ScrollView::OnWheel(Vec2 notches) {
  velocity = Vec2(0);
  // A view that scrolls only sideways also takes the ordinary up and down wheel.
  wheelLeft += Vec2(vertical ? -notches.x : notches.y - notches.x, -notches.y) * kWheelStep * Axes();
}

void ScrollView::Coast(float seconds) {
  const Travel travel = TravelLeft();
  for (const int axis : {0, 1}) {
    if (Axes()[axis] == 0) continue;
    // The shift that brings the content back in range, or 0 when it is within.
    const float excess = travel.Clamp(Vec2(0))[axis];
    const bool beyond = std::abs(excess) > kRestDistance;
    velocity[axis] *= Decay(beyond ? kBraking : kFriction, seconds);
    if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    wheelLeft[axis] = beyond || std::abs(wheelLeft[axis]) < kRestDistance ? 0 : travel.Clamp(wheelLeft)[axis];

    const float rolled = wheelLeft[axis] * (1 - Decay(kWheelEase, seconds));
    wheelLeft[axis] -= rolled;
    Vec2 shift(0);
    shift[axis] =
        velocity[axis] * seconds + rolled + (beyond ? excess * (1 - Decay(kSpringBack, seconds)) : 0);
    // Without elastic ends the shift stops at the range. Content at rest within the tolerance is
    // left alone, so that it does not creep.
    if (!elastic && (beyond || shift[axis] != 0)) shift[axis] = travel.Clamp(shift)[axis];
    Shift(shift);
  }
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging) {
    // At 60 frames a second about 66% of the old velocity stays. A finger that stops before
    // lifting lets it fade, so the content is not flung.
    velocity = glm::mix(draggedThisFrame / seconds, velocity, Decay(kFingerMemory, seconds));
  } else {
    if (IsNewlyTouched()) velocity = wheelLeft = Vec2(0);
    Coast(seconds);
  }
  draggedThisFrame = Vec2(0);

  const Vec2 at = content->AnchoredPosition();
  // Compares positions, so moves made from code are reported too; the first frame only records
  // one.
  if (std::exchange(reportedAt, at).value_or(at) != at) onValueChanged(CurrentPosition());
}

void ScrollView::OnDisabled() {
  // A disabled component gets no drag end, so the drag has to be closed here.
  dragging = false;
  velocity = wheelLeft = Vec2(0);
}

}  // namespace Engine
