#pragma once

#include "ui/ui_base.h"

namespace Qavo::Shooter {

// Side by side, 12 units apart.
inline void MoveInRow(const UIBase& item, int index) {
  item.rectTransform->SetAnchoredPosition({(item.Width() + 12) * static_cast<float>(index), 0});
}

// Downwards, edge to edge.
inline void MoveInColumn(const UIBase& item, int index) {
  item.rectTransform->SetAnchoredPosition({0, -item.Height() * static_cast<float>(index)});
}

}  // namespace Qavo::Shooter
