#pragma once

#include "engine/render/quad_batch.h"
#include "engine/render/view.h"

namespace Engine::Gl {

// Draws the blob shadows that a view sees, over the solid meshes.
class ShadowBatch {
 public:
  ShadowBatch();

  void Draw(const View& view);

 private:
  Texture blobs;  // the ellipse beside the rounded box
  QuadBatch batch;
};

}  // namespace Engine::Gl
