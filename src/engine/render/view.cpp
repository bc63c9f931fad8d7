/*
 * Builds the overlay view in pixels, tests spheres against the frustum planes and measures screen
 * scale at a point.
 */
#include "engine/render/view.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace Engine {

View View::OfScreen() {
  const Vec2 size = Screen::Size();
  View screen;
  screen.projection = Mat4(Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1));
  screen.viewProjection = screen.projection;
  // The last two planes are zero, so depth culls nothing: 0 >= -radius holds.
  screen.frustum = {
      Vec4(1, 0, 0, 0), Vec4(-1, 0, 0, size.x), Vec4(0, 1, 0, 0), Vec4(0, -1, 0, size.y), Vec4(0), Vec4(0)};
  screen.viewport = {0, 0, size.x, size.y};
  return screen;
}

bool View::Sees(const BoundingSphere& sphere) const {
  return std::all_of(frustum.begin(), frustum.end(), [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), sphere.center) + plane.w >= -sphere.radius;
  });
}

float View::PixelsPerUnit(Vec3 point) const {
  const float atUnitDepth = projection[1][1] * viewport.h / 2;
  // The floor keeps the divisor positive for points at or behind the camera.
  return orthographic ? atUnitDepth : atUnitDepth / std::max(DepthOf(point), 0.5f);
}

}  // namespace Engine
