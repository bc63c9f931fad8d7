#pragma once

#include <tuple>
#include <vector>

#include "engine/widgets/widget.h"

namespace Engine {

// Layout runs before start hooks and before drawing, and only where something changed.
namespace Layout {

// Brings every layout up to date now.
void Flush();

// Asks for the layout that places or sizes this object to be run again.
void Invalidate(SceneObject& object);

// The length the object asks for along an axis (0 is x, 1 is y): its LayoutElement's, else its content's,
// else its own.
float PreferredSize(SceneObject& object, int axis);

struct Demand {
  float length = 0;
  float min = 0;
  float flexible = 0;
  bool fixed = false;  // set outright, so not to be squeezed or stretched
};
Demand DemandOf(Rect& rect, int axis);

// How many layouts have been run so far.
int RunCount();

}  // namespace Layout

// A widget that has a say in layout. Its public fields may be written at any time: it notices.
class LayoutSource : public Widget {
 public:
  // The length its content asks for. Heights depend on the current width.
  virtual std::optional<float> ContentSize(int /*axis*/) const { return std::nullopt; }

  // Whether what it says has changed since it was last asked.
  virtual bool TakeChange() = 0;
  void InvalidateLayouts() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  template <class T>
  static bool Differs(T& seen, const T& now) {
    if (seen == now) return false;
    seen = now;
    return true;
  }

 private:
  size_t slot = 0;  // its place among the enabled ones
};

// Overrides what its object asks of the layout group above it. A negative length is no override.
class LayoutElement : public LayoutSource {
 public:
  static void Describe(Fields<LayoutElement>& fields);

  bool TakeChange() override;

  Vec2 min{0};
  Vec2 preferred{-1};
  float flexible = 0;   // its share of a row's or column's spare room
  bool ignore = false;  // keeps its own place

 private:
  std::tuple<Vec2, Vec2, float> seen{};
  bool seenIgnore = false;
};

// Sizes its rectangle to what its content asks for.
class ContentFitter : public LayoutSource {
 public:
  static void Describe(Fields<ContentFitter>& fields);

  bool TakeChange() override { return Differs(seen, {horizontal, vertical}); }
  bool Fits(int axis) const { return axis == 0 ? horizontal : vertical; }

  bool horizontal = false;
  bool vertical = false;

 private:
  std::tuple<bool, bool> seen{};
};

// Places its active children in order, anchoring them to its top left. Disabled, it leaves them where they
// are.
class LayoutGroup : public LayoutSource {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  // Widths are settled first, then heights.
  virtual void Arrange(int axis) = 0;

  Insets padding;
  Anchor align = Anchor::Center;  // of the children together, and of each across a row or column

 protected:
  void OnChildrenChanged() override;

  // Valid until the next call.
  const std::vector<Rect*>& Members() const;
  // The share of spare room that goes before the children: to their left, or above them.
  float LeadingShare(int axis) const;
  // `offset` is from the padded left or top edge.
  void Put(Rect& member, int axis, float offset, float length) const;
  float InnerSize(int axis) const;

 private:
  mutable std::vector<Rect*> members;
};

}  // namespace Engine
