#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace Engine {

struct BoundingSphere {
  Vec3 center{0};
  float radius = 0;
};

// What one camera sees at one moment.
struct View {
  // Positions are screen pixels from the bottom left: the view that overlays are drawn in.
  static View OfScreen();

  bool SeesLayer(int layer) const { return cullingMask.Contains(layer); }
  bool Sees(const BoundingSphere& sphere) const;

  // How far in front of the camera a point is, along its axis.
  float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }

  // Screen pixels that one world unit covers at a point.
  float PixelsPerUnit(Vec3 point) const;

  Mat4 view{1};        // world to camera: x right, y up, z ahead
  Mat4 projection{1};  // camera to OpenGL's clip space
  Mat4 viewProjection{1};
  std::array<Vec4, 6> frustum{};  // planes with unit normals that point inward
  Vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Area viewport;  // screen pixels
  LayerMask cullingMask = LayerMask::All();
  bool orthographic = true;
};

}  // namespace Engine
