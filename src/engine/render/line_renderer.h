#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace Engine {

// A line through given points.
class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  std::vector<Vec3> points;
  bool worldSpace = true;  // else the points move with the object

 private:
  std::span<const Vec3> WorldPoints() const override;

  mutable std::vector<Vec3> moved;
};

}  // namespace Engine
