/*
 * Registers a line's fields and gives its points in world space.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/fields.h"

namespace Engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Base<RibbonRenderer>()
      .Optional("points", &LineRenderer::points)
      .Optional("worldSpace", &LineRenderer::worldSpace);
}

std::span<const Vec3> LineRenderer::WorldPoints() const {
  if (worldSpace) return points;
  // The returned span views this buffer, so the next call overwrites what it shows.
  moved.clear();
  for (const Vec3& point : points) moved.emplace_back(Owner()->WorldMatrix() * Vec4(point, 1));
  return moved;
}

}  // namespace Engine
