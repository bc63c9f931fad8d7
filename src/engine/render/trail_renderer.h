#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace Engine {

// A strip along the way its object came, starting at the object. Disabling it forgets the way.
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer();

  static void Describe(Fields<TrailRenderer>& fields);

  // Call after a jump that should leave no streak.
  void Clear();

  std::span<const Vec3> WorldPoints() const override { return points; }

  float time = 0.3f;  // seconds that a point lasts
  bool emitting = true;

 private:
  void OnLateFrame() override;
  void OnDisabled() override;

  // Newest first.
  std::vector<Vec3> points;
  std::vector<float> ages;
};

}  // namespace Engine
