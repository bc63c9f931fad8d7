/*
 * Places a sprite in the world and hands it to the batch. LocalBounds turns the pivot and the
 * optional size into a rectangle, which WorldBounds widens to a sphere and Draw fills. Without a
 * sprite the rectangle is empty and Draw returns early.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

float LargerScale(const Mat4& transform) {
  return std::sqrt(std::max(glm::dot(transform[0], transform[0]), glm::dot(transform[1], transform[1])));
}

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Base<QuadRenderer>()
      .Optional("sprite", &SpriteRenderer::sprite)
      .Optional("color", &SpriteRenderer::color)
      .Optional("blend", &SpriteRenderer::blend)
      .Optional("flipX", &SpriteRenderer::flipX)
      .Optional("flipY", &SpriteRenderer::flipY)
      .Optional("faceCamera", &SpriteRenderer::faceCamera)
      .Optional("size", &SpriteRenderer::size);
}

Area SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  if (!size) return sprite->Bounds();
  return {-sprite->pivot.x * size->x, -sprite->pivot.y * size->y, size->x, size->y};
}

BoundingSphere SpriteRenderer::WorldBounds() const {
  const Mat4& transform = Owner()->WorldMatrix();
  const Area area = LocalBounds();
  // The sphere is centred on the pivot, so its radius reaches the farthest corner and holds for
  // flips and turning to the camera too. A 6 by 8 area with a central pivot gives (3, 4), so 5
  // before scaling.
  const Vec2 farthest(std::max(std::abs(area.x), std::abs(area.x + area.w)),
                      std::max(std::abs(area.y), std::abs(area.y + area.h)));
  return {Vec3(transform[3]), glm::length(farthest) * LargerScale(transform)};
}

void SpriteRenderer::Draw(QuadBatch& batch, const View& view, float opacity) const {
  if (!sprite || color.a <= 0) return;
  Mat4 transform = Owner()->WorldMatrix();
  const float screenScale = LargerScale(transform) * view.PixelsPerUnit(Vec3(transform[3]));
  if (faceCamera) {
    transform[0] = Vec4(view.right * glm::length(transform[0]), 0);
    transform[1] = Vec4(view.up * glm::length(transform[1]), 0);
  }
  // Negating an axis mirrors about the pivot, as the translation column stays put.
  if (flipX) transform[0] = -transform[0];
  if (flipY) transform[1] = -transform[1];

  const Pixel tint = Premultiply(color.WithAlpha(color.a * opacity), blend);
  if (size) {
    // The last argument is one own pixel in world units: at 100 pixels per unit, a 20 pixel border
    // is 0.2 wide.
    sprite->DrawSliced(batch, transform, LocalBounds(), tint, screenScale, 1 / sprite->pixelsPerUnit);
  } else {
    sprite->Draw(batch, transform, LocalBounds(), tint, screenScale);
  }
}

}  // namespace Engine
