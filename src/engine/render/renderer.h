#pragma once

#include <span>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

class QuadBatch;

// The base of every component that cameras draw.
class Renderer : public Component {
 public:
  // A sphere in the world around everything it draws.
  virtual BoundingSphere WorldBounds() const = 0;

  // Whether it is enabled and in some camera's view. Worked out on the spot, so it does not depend on frames
  // being drawn.
  bool IsVisible() const;
};

// A renderer made of translucent quads. They are drawn after a camera's meshes: by `sortingOrder`, then from
// far to near, then in the order they were enabled.
class QuadRenderer : public Renderer {
 public:
  static void Describe(Fields<QuadRenderer>& fields);

  // The enabled ones, in the order they were enabled.
  static std::span<QuadRenderer* const> All();

  // `opacity` is that of the groups above it in an overlay.
  virtual void Draw(QuadBatch& batch, const View& view, float opacity) const = 0;

  enum class Stage {
    World,    // cameras draw it
    Overlay,  // the overlay it is in draws it
    Screen,   // in no overlay, but placed in screen pixels: drawn among the overlays by `sortingOrder`
  };
  virtual Stage CurrentStage() const { return Stage::World; }

  int sortingOrder = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  size_t slot = 0;  // its place among the enabled ones
};

}  // namespace Engine
