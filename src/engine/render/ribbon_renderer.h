#pragma once

#include <span>

#include "engine/render/effect_renderer.h"

namespace Engine {

class Texture;

// A strip along a row of points that always faces the camera: the base of lines and trails.
class RibbonRenderer : public EffectRenderer {
 public:
  static void Describe(Fields<RibbonRenderer>& fields);

  BoundingSphere WorldBounds() const override;
  void Draw(QuadBatch& batch, const View& view, float opacity) const override;

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};

  // Its u runs along the strip, from `textureOffset.x` at the start. Without one the strip is plain.
  Shared<Texture> texture;
  Vec2 textureOffset{0, 0};
  float textureLength = 0;  // of one repeat along the strip; 0 stretches the texture over all of it

 protected:
  // In the world, from start to end.
  virtual std::span<const Vec3> WorldPoints() const = 0;

 private:
  // Widths in the world ignore the object's scale, as the points mostly do.
  float WidthScale() const { return CurrentStage() == Stage::World ? 1 : UnitScale(); }
};

}  // namespace Engine
