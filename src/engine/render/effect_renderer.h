#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

// What particles, trails and lines share: they work in the world and within the UI's order alike.
// In the world their measures are world units times their object's scale. Below a canvas they are the
// canvas's units (pixels at the reference size), whatever their object's scale.
class EffectRenderer : public QuadRenderer {
 public:
  static void Describe(Fields<EffectRenderer>& fields);

  Stage CurrentStage() const override;

  Blend blend = Blend::Alpha;

  // Made for the UI: while it is below no canvas, its position still counts as screen pixels, and it is drawn
  // over the canvases whose order is no greater than its `sortingOrder`.
  bool ui = false;

 protected:
  // World units (or screen pixels) to one of the effect's own.
  float UnitScale() const;
};

}  // namespace Engine
