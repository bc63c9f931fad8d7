/*
 * Computes where a rectangle stands and how big it is from its anchors, pivot, offset and size
 * delta, relative to the nearest Rect above. Authored shorthand is resolved once, on first use;
 * after that Place does the work: it takes in any move made on the object itself, writes the local
 * position, recomputes the size and goes on to the rectangles below when they are affected.
 * Setters change the inputs and then call Place. Lengths driven by a layout replace the computed
 * ones until a size is set again.
 */
#include "engine/widgets/rect.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/layout.h"

namespace Engine {

void Rect::Describe(Fields<Rect>& fields) {
  fields.Optional("anchor", &Rect::anchor)
      .Optional("pos", &Rect::anchored)
      .Optional("size", &Rect::sizeDelta)
      .Optional("margins", &Rect::margins)
      .Optional("pivot", &Rect::pivot)
      .Optional("anchorMin", &Rect::anchorMin)
      .Optional("anchorMax", &Rect::anchorMax)
      .Operation("SetActive", &Rect::SetActive);
  // Not for authors: described so that a clone stands where its source does.
  fields.Optional("placedAt", &Rect::placedAt).Optional("drivenSize", &Rect::driven);
}

Rect* Rect::Of(SceneObject* object) { return object ? object->GetOrAddComponent<Rect>() : nullptr; }

// Another component's creation hook may ask before this one's has run.
const Rect& Rect::Settled() const {
  if (!resolved) {
    auto& self = const_cast<Rect&>(*this);
    self.ResolveAuthored();
    self.Place();
  }
  return *this;
}

void Rect::ResolveAuthored() {
  // Set first, because Place and the getters call Settled, which would otherwise start over.
  resolved = true;
  placedUnder = Owner()->Parent();
  if (!anchored) anchored = Vec2(0);
  if (anchorMin || anchorMax) {
    if (!anchorMin) anchorMin = anchorMax;
    if (!anchorMax) anchorMax = anchorMin;
    if (!sizeDelta) sizeDelta = Vec2(0);
    if (!pivot) pivot = Vec2(0.5f);
  } else {
    // A size alone means centred, and nothing at all means stretched. Where the span runs from 0
    // to 1 the authored size is dropped: stretched in x only, (200, 50) becomes a delta of (0,
    // 50).
    const AnchorSpan span = SpanOf(anchor.value_or(sizeDelta ? Anchor::Center : Anchor::Stretch));
    anchorMin = span.min;
    anchorMax = span.max;
    sizeDelta = sizeDelta.value_or(Vec2(100)) * (1.f - (span.max - span.min));
    if (!pivot) pivot = span.Middle();
  }

  // With margins 10 and 30 and a pivot of 0.5, a stretched axis loses 40 in size and shifts by
  // -10. A fixed axis keeps its size and is pushed in from its anchor: by 10 at anchor 0, by -30
  // at anchor 1.
  for (const int axis : {0, 1}) {
    const float low = margins.Low()[axis], high = margins.High()[axis];
    const bool stretched = (*anchorMin)[axis] != (*anchorMax)[axis];
    if (stretched) (*sizeDelta)[axis] -= low + high;
    (*anchored)[axis] += glm::mix(low, -high, (stretched ? *pivot : *anchorMin)[axis]);
  }
  // Used up, so that resolving a clone's copied fields does not apply the margins twice.
  anchor.reset();
  margins = {};
}

void Rect::OnCreated() { Settled(); }

void Rect::OnEnabled() {
  Place();
  InvalidateLayouts();
}

void Rect::OnDisabled() { InvalidateLayouts(); }

void Rect::OnParentChanged() {
  Place();
  InvalidateLayouts();
}

Rect* Rect::ParentRect() const {
  for (SceneObject* object = Owner()->Parent(); object; object = object->Parent()) {
    if (Rect* rect = object->GetComponent<Rect>()) return rect;
  }
  return nullptr;
}

Vec2 Rect::ParentSize() const {
  const Rect* parent = ParentRect();
  return parent ? parent->Size() : Vec2(0);
}

Vec2 Rect::AnchorPoint() const {
  const Rect* parent = ParentRect();
  // In a parent 200 wide with its pivot at 0.5, both anchors at 1 give (1 - 0.5) * 200 = 100, the
  // right edge.
  return parent ? (glm::mix(*anchorMin, *anchorMax, *pivot) - parent->Pivot()) * parent->Size() : Vec2(0);
}

void Rect::FollowObject() {
  Settled();
  const Vec2 local = Owner()->LocalPosition();
  // An object that kept its place in the world under a new parent keeps it here too.
  const bool adopted = placedUnder.Get() != Owner()->Parent();
  // A local position other than `placedAt` was set from outside. Under the same parent the offset
  // grows by the move: from 10 to 25 adds 15. This must read `placedAt` before the next line
  // updates it.
  if (local != placedAt) anchored = adopted ? local - AnchorPoint() : AnchoredPosition();
  placedAt = local;
  placedUnder = Owner()->Parent();
}

bool Rect::Place() {
  FollowObject();
  if (const Vec2 local = AnchorPoint() + *anchored; local != placedAt) {
    placedAt = local;
    Owner()->SetLocalPosition(Vec3(local, Owner()->LocalPosition().z));
  }

  Vec2 newSize = ParentSize() * (*anchorMax - *anchorMin) + *sizeDelta;
  for (const int axis : {0, 1}) {
    if (driven[axis] >= 0) newSize[axis] = driven[axis];
  }
  // Rectangles below depend on this one's size and pivot alone, so when both are unchanged the
  // walk stops here.
  if (newSize == size && *pivot == placedPivot) return false;
  size = newSize;
  placedPivot = *pivot;
  PlaceBelow(*Owner());
  return true;
}

void Rect::PlaceBelow(SceneObject& object) {
  for (SceneObject* child : object.Children()) {
    Rect* rect = child->GetComponent<Rect>();
    // Objects without a Rect are looked through, as ParentRect does. An unresolved Rect is left to
    // place itself on first use.
    if (!rect) {
      PlaceBelow(*child);
    } else if (rect->resolved && rect->Place()) {
      rect->InvalidateLayouts();
    }
  }
}

void Rect::InvalidateLayouts() const { Layout::Invalidate(*Owner()); }

Vec2 Rect::AnchoredPosition() const {
  Settled();
  return *anchored + (Vec2(Owner()->LocalPosition()) - placedAt);
}

void Rect::SetAnchoredPosition(Vec2 position) {
  // Takes in an earlier move of the object first, or Place would add it to the new position.
  FollowObject();
  anchored = position;
  Place();
}

Vec2 Rect::SizeDelta() const {
  Vec2 delta = *Settled().sizeDelta;
  for (const int axis : {0, 1}) {
    // The delta that would give the driven length: 80 between anchors 0 and 1 of a parent 200 long
    // is -120.
    if (driven[axis] >= 0) delta[axis] = driven[axis] - (ParentSize() * (*anchorMax - *anchorMin))[axis];
  }
  return delta;
}

void Rect::SetSizeDelta(Vec2 delta) {
  if (delta == *Settled().sizeDelta && driven == Vec2(-1)) return;
  sizeDelta = delta;
  driven = Vec2(-1);
  Place();
  InvalidateLayouts();
}

void Rect::SetSize(Vec2 newSize) { SetSizeDelta(newSize - ParentSize() * (AnchorMax() - AnchorMin())); }

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == AnchorMin() && max == AnchorMax()) return;
  anchorMin = min;
  anchorMax = max;
  if (Place()) InvalidateLayouts();
}

void Rect::SetPivot(Vec2 newPivot) {
  if (newPivot == Pivot()) return;
  pivot = newPivot;
  Place();
  InvalidateLayouts();
}

void Rect::SetAnchor(Anchor preset) {
  const AnchorSpan span = SpanOf(preset);
  // Read before the anchors change, since they change the size.
  const Vec2 kept = Size() * (1.f - (span.max - span.min));
  SetAnchors(span.min, span.max);
  SetPivot(span.Middle());
  SetSizeDelta(kept);
}

float Rect::OwnSize(int axis) const {
  return AnchorMin()[axis] == AnchorMax()[axis] ? std::max((*sizeDelta)[axis], 0.f) : 0;
}

void Rect::DriveSize(int axis, float length) {
  Settled();
  driven[axis] = std::max(length, 0.f);
  Place();
}

void Rect::DrivePlace(int axis, float lowEdge) {
  FollowObject();
  // The axis is pinned to the left or the top edge. In y, a low edge at 20, pivot 0.5, size 40 and
  // a parent 300 high give 20 + 20 - 300 = -260. The current size is used, so DriveSize has to
  // come before this.
  const float corner = Vec2(0, 1)[axis];
  (*sizeDelta)[axis] = OwnSize(axis);
  (*anchorMin)[axis] = (*anchorMax)[axis] = corner;
  (*anchored)[axis] = lowEdge + (*pivot * size - corner * ParentSize())[axis];
  Place();
}

Area Rect::LocalArea() const {
  const Vec2 corner = -Pivot() * Size();
  return {corner.x, corner.y, size.x, size.y};
}

std::array<Vec3, 4> Rect::WorldCorners() const {
  const Vec2 low = -Pivot() * Size(), high = low + size;
  const Mat4 world = Owner()->WorldMatrix();
  const auto at = [&](float x, float y) { return Vec3(world * Vec4(x, y, 0, 1)); };
  return {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)};
}

Vec3 Rect::WorldCenter() const {
  const Vec2 middle = (0.5f - Pivot()) * Size();
  return Owner()->WorldMatrix() * Vec4(middle, 0, 1);
}

Area Rect::ScreenArea() const {
  const auto corners = WorldCorners();
  Vec2 low = corners[0], high = low;
  for (const Vec2 corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return Area::Between(low, high);
}

// Flat on purpose: a rectangle with no z scale, or turned about x or y, still has a place on the screen.
Vec2 Rect::ToLocal(Vec2 screenPoint) const {
  Settled();
  const Mat4 world = Owner()->WorldMatrix();
  const Vec2 right = world[0], up = world[1], offset = screenPoint - Vec2(world[3]);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // Solves offset = x * right + y * up. At scale 2 an offset of (20, 10) gives (40, 20) / 4 = (10,
  // 5).
  const float area = cross(right, up);
  return area == 0 ? Vec2(0) : Vec2(cross(offset, up), cross(right, offset)) / area;
}

bool Rect::Contains(Vec2 screenPoint) const {
  // Seen edge on, ToLocal answers (0, 0) for every point, which may lie inside; the screen area
  // rules out the distant ones.
  return ScreenArea().Contains(screenPoint) && LocalArea().Contains(ToLocal(screenPoint));
}

}  // namespace Engine
