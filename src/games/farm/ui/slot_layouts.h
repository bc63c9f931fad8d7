#pragma once

#include "games/farm/data/reference_plants.h"

namespace Qavo::Farm {

// Where one plant picture stands in its slot.
struct Placement {
  int index = 0;  // of its position, counted from the back; some motions differ by it
  Vec2 position{0};
  Vec2 scale{1};          // a negative x mirrors it
  bool attached = false;  // rides on the picture before it, with no motion of its own
};

// The pictures of a layout from back to front, with its random choices made.
std::vector<Placement> LayOut(SeedsImageDensity density);

}  // namespace Qavo::Farm
