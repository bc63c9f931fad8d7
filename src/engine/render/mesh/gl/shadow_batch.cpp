/*
 * Lays a flat tinted quad just above the ground for each blob shadow whose layer and bounds the
 * view sees. The constructor paints one bitmap with both shadow shapes side by side, and Draw
 * picks a half by texture coordinate. All quads thus share one texture and go into the batch
 * between its Begin and its Flush.
 */
#include "engine/render/mesh/gl/shadow_batch.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/mesh/blob_shadow.h"
#include "engine/scene/scene_object.h"

namespace Engine::Gl {
namespace {

constexpr int kSide = 64;
constexpr float kLift = 0.02f;  // world units above the ground

Bitmap PaintBlobs() {
  Bitmap bitmap(2 * kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < 2 * kSide; ++x) {
      // The texel's centre, from -1 to 1 within its own half and folded into one quadrant: x = 0
      // and x = 64 both give |0.5 * 2 / 64 - 1| = 0.984.
      const Vec2 point = glm::abs((Vec2(x % kSide, y) + 0.5f) * 2.0f / float{kSide} - 1.0f);
      // The edges run from high to low, so the shade is full up to 0.5 and gone from 0.97 on.
      const float shade = x < kSide
                              ? glm::smoothstep(0.97f, 0.5f, glm::length(point))
                              : glm::smoothstep(0.33f, 0.1f, glm::length(glm::max(point - 0.64f, 0.0f)));
      bitmap.At(x, y) = Premultiply({1, 1, 1, shade});
    }
  }
  return bitmap;
}

}  // namespace

ShadowBatch::ShadowBatch() : blobs(PaintBlobs()) {}

void ShadowBatch::Draw(const View& view) {
  glDisable(GL_CULL_FACE);
  batch.Begin(view.viewProjection, view.viewport, true, true);
  for (const BlobShadow* shadow : BlobShadow::All()) {
    if (!view.SeesLayer(shadow->Owner()->Layer())) continue;
    const Mat4& matrix = shadow->Owner()->WorldMatrix();
    const Vec3 center(matrix[3].x, shadow->groundHeight.value_or(matrix[3].y) + kLift, matrix[3].z);
    const Vec3 right = Vec3(matrix[0].x, 0, matrix[0].z) * (shadow->size.x / 2);
    const Vec3 ahead = Vec3(matrix[2].x, 0, matrix[2].z) * (shadow->size.y / 2);
    if (!view.Sees({center, glm::length(right + ahead)})) continue;

    // A deep blue reads as shade where black reads as dirt.
    const Pixel color = Premultiply({0.08f, 0.1f, 0.25f, shadow->opacity});
    const float u = shadow->boxy ? 0.5f : 0;
    batch.Add(blobs, {{center - right - ahead, {u, 0}, color},
                      {center - right + ahead, {u, 1}, color},
                      {center + right + ahead, {u + 0.5f, 1}, color},
                      {center + right - ahead, {u + 0.5f, 0}, color}});
  }
  batch.Flush();
}

}  // namespace Engine::Gl
