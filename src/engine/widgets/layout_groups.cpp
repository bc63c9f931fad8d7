#include "engine/widgets/layout_groups.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
  fields.Base<LayoutGroup>()
      .Optional("spacing", &LinearLayout::spacing)
      .Optional("fill", &LinearLayout::fill)
      .Optional("expand", &LinearLayout::expand);
}

float LinearLayout::Gaps(size_t count) const {
  return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

std::optional<float> LinearLayout::ContentSize(int axis) const {
  const std::vector<Rect*>& all = Members();
  float sum = 0, longest = 0;
  for (Rect* member : all) {
    const float length = Layout::DemandOf(*member, axis).length;
    sum += length;
    longest = std::max(longest, length);
  }
  if (expand) sum = longest * static_cast<float>(all.size());
  return padding.Total()[axis] + (axis == mainAxis ? sum + Gaps(all.size()) : longest);
}

void LinearLayout::Arrange(int axis) { axis == mainAxis ? ArrangeAlong() : ArrangeAcross(); }

void LinearLayout::ArrangeAlong() {
  const std::vector<Rect*>& all = Members();
  const float room = InnerSize(mainAxis) - Gaps(all.size());
  float spare = room, flexible = 0, squeezable = 0;
  for (Rect* member : all) {
    const Layout::Demand demand = Layout::DemandOf(*member, mainAxis);
    spare -= demand.length;
    flexible += demand.flexible;
    if (!demand.fixed) squeezable += demand.length - demand.min;
  }

  const float growth = spare > 0 && flexible > 0 ? spare / flexible : 0;
  const float squeeze = spare < 0 && squeezable > 0 ? std::min(-spare / squeezable, 1.f) : 0;
  float offset = spare > 0 && flexible == 0 && !expand ? spare * LeadingShare(mainAxis) : 0;
  for (Rect* member : all) {
    const Layout::Demand demand = Layout::DemandOf(*member, mainAxis);
    float length = demand.length + demand.flexible * growth;
    if (!demand.fixed) length -= (demand.length - demand.min) * squeeze;
    if (expand) length = room / static_cast<float>(all.size());
    Put(*member, mainAxis, offset, length);
    offset += length + spacing;
  }
}

void LinearLayout::ArrangeAcross() {
  const int axis = 1 - mainAxis;
  const float room = InnerSize(axis);
  for (Rect* member : Members()) {
    const Layout::Demand demand = Layout::DemandOf(*member, axis);
    const float length = demand.fixed && !fill ? demand.length : std::max(room, demand.min);
    Put(*member, axis, (room - length) * LeadingShare(axis), length);
  }
}

void Grid::Describe(Fields<Grid>& fields) {
  fields.Base<LayoutGroup>()
      .Optional("cellSize", &Grid::cellSize)
      .Optional("spacing", &Grid::spacing)
      .Optional("columns", &Grid::columns)
      .Optional("rows", &Grid::rows)
      .Optional("centreLastRow", &Grid::centreLastRow);
}

int Grid::ColumnCount(int cells) const {
  if (columns > 0) return columns;
  if (rows > 0) return std::max((cells + rows - 1) / rows, 1);
  return std::max(
      static_cast<int>((InnerSize(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f)), 1);
}

float Grid::Extent(int axis, int cells) const {
  const int across = ColumnCount(cells);
  const int count = axis == 0 ? std::min(cells, across) : (cells + across - 1) / across;
  return count == 0 ? 0 : static_cast<float>(count) * (cellSize + spacing)[axis] - spacing[axis];
}

std::optional<float> Grid::ContentSize(int axis) const {
  if (axis == 0 && columns <= 0 && rows <= 0) return std::nullopt;
  return padding.Total()[axis] + Extent(axis, static_cast<int>(Members().size()));
}

void Grid::Arrange(int axis) {
  const std::vector<Rect*>& all = Members();
  const int cells = static_cast<int>(all.size()), across = ColumnCount(cells);
  const float start = (InnerSize(axis) - Extent(axis, cells)) * LeadingShare(axis);
  const int lastRowStart = (cells - 1) / across * across, shortBy = across - (cells - lastRowStart);
  for (int i = 0; i < cells; ++i) {
    const int place = axis == 0 ? i % across : i / across;
    const float shift = axis == 0 && centreLastRow && i >= lastRowStart
                            ? static_cast<float>(shortBy) * (cellSize + spacing)[axis] / 2
                            : 0;
    Put(*all[i], axis, start + shift + static_cast<float>(place) * (cellSize + spacing)[axis],
        cellSize[axis]);
  }
}

}  // namespace Engine
