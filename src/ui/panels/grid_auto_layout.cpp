/*
 * Reads the grid's width only inside After, then shares it out by the larger of columns and rows,
 * held to at least 1 so that the division is defined.
 */
#include "ui/panels/grid_auto_layout.h"

#include "engine/widgets/rect.h"

namespace Qavo {

void GridAutoLayout::Start() {
  After(0, [this] {
    const auto count = static_cast<float>(std::max({gridLayout->columns, gridLayout->rows, 1}));
    const float room = gridLayout->GetRect().Width() - 2 * gridLayout->padding.Total().x;
    gridLayout->cellSize = Vec2(room / count - (gridLayout->spacing.x / count - 1));
  });
}

}  // namespace Qavo
