#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

// A disabled renderer leaves a hole, so that hiding thousands at once stays linear.
std::vector<QuadRenderer*> enabledRenderers;
size_t holes = 0;

}  // namespace

bool Renderer::IsVisible() const {
  if (!ActiveAndEnabled()) return false;
  // Crowds ask this of every figure: what no camera's mask takes in costs nothing more.
  const int layer = Owner()->Layer();
  std::optional<BoundingSphere> bounds;
  for (const Camera* camera : Camera::All()) {
    if (!camera->cullingMask.Contains(layer)) continue;
    if (!bounds) bounds = WorldBounds();
    if (camera->CurrentView().Sees(*bounds)) return true;
  }
  return false;
}

void QuadRenderer::Describe(Fields<QuadRenderer>& fields) {
  fields.Optional("sortingOrder", &QuadRenderer::sortingOrder);
}

std::span<QuadRenderer* const> QuadRenderer::All() {
  if (holes > 0) {
    std::erase(enabledRenderers, nullptr);
    for (size_t i = 0; i < enabledRenderers.size(); ++i) enabledRenderers[i]->slot = i;
    holes = 0;
  }
  return enabledRenderers;
}

void QuadRenderer::OnEnabled() {
  if (holes > enabledRenderers.size() / 2) All();
  slot = enabledRenderers.size();
  enabledRenderers.push_back(this);
}

void QuadRenderer::OnDisabled() {
  enabledRenderers[slot] = nullptr;
  ++holes;
}

}  // namespace Engine
