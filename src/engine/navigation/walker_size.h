#pragma once

#include "engine/content/types.h"

namespace Engine {

// Who a navigation mesh is baked for.
struct WalkerSize {
  static void Describe(Fields<WalkerSize>& fields);

  float radius = 0.5f;  // paths keep this far from walls
  float height = 2;
  float climb = 0.4f;  // the highest step
  float slope = 45;    // degrees
};

}  // namespace Engine
