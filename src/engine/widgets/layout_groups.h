#pragma once

#include "engine/widgets/layout.h"

namespace Engine {

// Children keep the size their Rect gives them. Where that is 0 or stretched, a child fills the group across;
// along it, it takes what its text or nested group asks for, or with neither a share of the spare room.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Fields<LinearLayout>& fields);

  std::optional<float> ContentSize(int axis) const override;
  bool TakeChange() override { return Differs(seen, {padding, align, spacing, fill, expand}); }
  void Arrange(int axis) override;

  float spacing = 0;
  bool fill = false;    // every child fills the group across
  bool expand = false;  // every child gets the same length, and together they fill the group

 protected:
  explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross();
  float Gaps(size_t count) const;

  int mainAxis;
  std::tuple<Insets, Anchor, float, bool, bool> seen{};
};

// Left to right.
class Row : public LinearLayout {
 public:
  Row() : LinearLayout(0) {}
};

// Top to bottom.
class Column : public LinearLayout {
 public:
  Column() : LinearLayout(1) {}
};

// Equal cells, left to right and then down. With neither count set, as many columns as fit.
class Grid : public LayoutGroup {
 public:
  static void Describe(Fields<Grid>& fields);

  std::optional<float> ContentSize(int axis) const override;
  bool TakeChange() override {
    return Differs(seen, {padding, align, cellSize, spacing, columns, rows, centreLastRow});
  }
  void Arrange(int axis) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;
  int rows = 0;
  bool centreLastRow = false;  // a short last row sits in the middle rather than at the start

 private:
  int ColumnCount(int cells) const;
  float Extent(int axis, int cells) const;

  std::tuple<Insets, Anchor, Vec2, Vec2, int, int, bool> seen{};
};

}  // namespace Engine
