#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

// Shows a sprite in its object's xy plane, with the sprite's pivot at the object's position.
class SpriteRenderer : public QuadRenderer {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  // What it covers in its object's own space, before flipping; empty without a sprite.
  Area LocalBounds() const;

  BoundingSphere WorldBounds() const override;
  void Draw(QuadBatch& batch, const View& view, float opacity) const override;

  Shared<Sprite> sprite;
  Color color{1, 1, 1, 1};
  Blend blend = Blend::Alpha;
  bool flipX = false;
  bool flipY = false;
  bool faceCamera = false;   // ignores the object's rotation: for markers and glows in 3D
  std::optional<Vec2> size;  // world units in place of the sprite's own size; nine-slice borders keep theirs
};

}  // namespace Engine
