/*
 * Decides in which stage an effect is drawn and how big its unit is, looking first for an overlay
 * among its object's parents, then at `ui`.
 */
#include "engine/render/effect_renderer.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/frame_renderer.h"

namespace Engine {

void EffectRenderer::Describe(Fields<EffectRenderer>& fields) {
  fields.Base<QuadRenderer>().Optional("blend", &EffectRenderer::blend).Optional("ui", &EffectRenderer::ui);
}

QuadRenderer::Stage EffectRenderer::CurrentStage() const {
  if (Owner()->GetComponentInParents<IOverlay>()) return Stage::Overlay;
  return ui ? Stage::Screen : Stage::World;
}

float EffectRenderer::UnitScale() const {
  if (const IOverlay* overlay = Owner()->GetComponentInParents<IOverlay>()) return overlay->OverlayScale();
  if (ui) return FrameRenderer::OverlayScale();
  const Mat4& transform = Owner()->WorldMatrix();
  // The longer of the X and Y axes counts, so an object scaled 2 by 3 gives 3.
  return std::max(glm::length(transform[0]), glm::length(transform[1]));
}

}  // namespace Engine
