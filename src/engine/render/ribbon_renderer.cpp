/*
 * Turns the points a subclass supplies into a strip of quads facing the camera. Draw measures the
 * whole length first, since widths, colours and texture coordinates all depend on the fraction
 * travelled, then walks the points and joins each to the one before. Without a texture it takes a
 * soft-edged strip from the atlas, chosen by the width on screen.
 */
#include "engine/render/ribbon_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/render/atlas.h"
#include "engine/render/quad_batch.h"

namespace Engine {
namespace {

// White that fades out over a pixel or two at its top and bottom, which smooths the edges of a strip that
// wide without multisampling.
TextureRegion PlainStrip(float screenWidth) {
  constexpr int kRows[] = {3, 5, 8, 14, 24, 48};
  static TextureRegion strips[std::size(kRows)];
  static unsigned generation = 0;
  // The regions point into the atlas, so all strips are added again once its generation changes.
  if (std::exchange(generation, Atlas::Generation()) != Atlas::Generation()) {
    std::ranges::transform(kRows, strips, [](int rows) {
      Bitmap bitmap(1, rows, {255, 255, 255, 255});
      bitmap.At(0, 0) = bitmap.At(0, rows - 1) = {};
      // From the middle of one clear row to the middle of the other.
      return Atlas::Add(bitmap).Part({0, 0.5f / rows}, {1, 1 - 0.5f / rows});
    });
  }
  // Picks the tallest strip no higher than the width on screen, or the 3-row one below that: a
  // width of 10 gets 8 rows.
  size_t pick = 0;
  while (pick + 1 < std::size(kRows) && kRows[pick + 1] <= screenWidth) ++pick;
  return strips[pick];
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : fallback;
}

}  // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
  fields.Base<EffectRenderer>()
      .Optional("startWidth", &RibbonRenderer::startWidth)
      .Optional("endWidth", &RibbonRenderer::endWidth)
      .Optional("startColor", &RibbonRenderer::startColor)
      .Optional("endColor", &RibbonRenderer::endColor)
      .Optional("texture", &RibbonRenderer::texture)
      .Optional("textureOffset", &RibbonRenderer::textureOffset)
      .Optional("textureLength", &RibbonRenderer::textureLength);
}

BoundingSphere RibbonRenderer::WorldBounds() const {
  const std::span<const Vec3> points = WorldPoints();
  if (points.empty()) return {};
  Vec3 low = points[0], high = points[0];
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Half the box's diagonal reaches every point; a bend widened twofold puts the edge one full
  // width beyond its point, hence the whole width here.
  return {(low + high) / 2.0f, glm::distance(low, high) / 2 + std::max(startWidth, endWidth) * WidthScale()};
}

void RibbonRenderer::Draw(QuadBatch& batch, const View& view, float opacity) const {
  const std::span<const Vec3> points = WorldPoints();
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Also covers no points or a single one, before the division by length and the indexing below.
  if (length <= 0) return;

  const float scale = WidthScale();
  const float screenWidth =
      (startWidth + endWidth) / 2 * scale * view.PixelsPerUnit(points[points.size() / 2]);
  const TextureRegion region = texture ? TextureRegion{texture.get()} : PlainStrip(screenWidth);
  const Vec2 offset = texture ? textureOffset : Vec2(0);
  // A length of 6 with a texture length of 2 at scale 1 gives 3 repeats.
  const float repeats = texture && textureLength > 0 ? length / (textureLength * scale) : 1;

  QuadVertex corners[4]{};
  Vec3 side = view.up;
  float travelled = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 point = points[i], before = points[i > 0 ? i - 1 : 0],
               after = points[std::min(i + 1, points.size() - 1)];
    travelled += glm::distance(before, point);
    const float along = travelled / length;

    const Vec3 sight = view.orthographic ? view.forward : UnitOr(point - view.position, view.forward);
    // At either end one neighbour is the point itself, so that side is zero and the other alone
    // decides.
    const Vec3 sideIn = UnitOr(glm::cross(sight, point - before), Vec3(0));
    const Vec3 sideOut = UnitOr(glm::cross(sight, after - point), Vec3(0));
    // Where both sides vanish or cancel, as in a hairpin, the previous point's side carries on.
    side = UnitOr(sideIn + sideOut, side);
    // A bend is widened to keep the strip's width, though no further than twice.
    const float mitre = 1 / std::max({glm::dot(side, sideIn), glm::dot(side, sideOut), 0.5f});
    const Vec3 half = side * (Lerp(startWidth, endWidth, along) * scale * mitre / 2);

    Color color = Lerp(startColor, endColor, along);
    color.a *= opacity;
    const Pixel tint = Premultiply(color, blend);
    corners[2] = {point + half, region.Uv(offset + Vec2(along * repeats, 1)), tint};
    corners[3] = {point - half, region.Uv(offset + Vec2(along * repeats, 0)), tint};
    if (i > 0) batch.Add(*region.texture, corners);
    // This point's edge opens the next quad, so neighbours share it without a gap.
    corners[0] = corners[3];
    corners[1] = corners[2];
  }
}

}  // namespace Engine
