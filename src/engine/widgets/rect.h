#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/anchor.h"

namespace Engine {

// The rectangle of a UI object, in canvas units with y up. It hangs between two anchors in the nearest Rect
// above it, and keeps its object's local position on its pivot. Moving the object moves the rectangle too.
// With nothing authored it fills its parent.
class Rect : public Component {
 public:
  static void Describe(Fields<Rect>& fields);

  // The object's Rect, added if it has none.
  static Rect* Of(SceneObject* object);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Sizes that come from a layout are valid by the start hook, or after Layout::Flush.
  Vec2 Size() const { return Settled().size; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 newSize);

  // The size less the distance between the anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);

  Vec2 AnchorMin() const { return *Settled().anchorMin; }
  Vec2 AnchorMax() const { return *Settled().anchorMax; }
  Vec2 Pivot() const { return *Settled().pivot; }
  // These keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 newPivot);
  // Sets anchors and pivot as the preset does in content.
  void SetAnchor(Anchor preset);

  Area LocalArea() const;  // around the pivot
  // Bottom left, top left, top right, bottom right. Under a Canvas the world is the screen, in pixels.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;
  Area ScreenArea() const;  // around the world corners
  Vec2 ToLocal(Vec2 screenPoint) const;
  bool Contains(Vec2 screenPoint) const;

  Rect* ParentRect() const;

  // Of its object. As an operation, it lets a template show a page from a tab with no code.
  void SetActive(bool active) { Owner()->SetActive(active); }

  // For layouts. A driven size stands in for the rectangle's own until that is set again.
  float OwnSize(int axis) const;  // 0 when it has none and leaves it to the layout
  void DriveSize(int axis, float length);
  void DrivePlace(int axis, float lowEdge);  // from the parent's left or bottom edge

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnParentChanged() override;

  const Rect& Settled() const;
  void ResolveAuthored();
  Vec2 ParentSize() const;
  Vec2 AnchorPoint() const;  // in the parent's space
  void FollowObject();
  // Brings size and local position up to date, here and below. True when the size changed.
  bool Place();
  static void PlaceBelow(SceneObject& object);
  void InvalidateLayouts() const;

  // Authored shorthand, used up at creation.
  std::optional<Anchor> anchor;
  Insets margins;

  // All set from creation on.
  std::optional<Vec2> anchorMin, anchorMax, pivot, anchored, sizeDelta;

  Vec2 placedAt{0};  // the local position that `anchored` stands for
  Handle<SceneObject> placedUnder;
  Vec2 size{0};
  Vec2 placedPivot{0};
  Vec2 driven{-1};  // negative where no layout has set the size
  bool resolved = false;
};

}  // namespace Engine
