#pragma once

#include "engine/content/fields.h"
#include "engine/render/frame_renderer.h"

namespace Engine {

// While enabled, what a framed screen lies on in a game without a camera of its own: a colour, or a gradient
// from `top` down to `bottom`. See Screen::SetAspectRange.
class Backdrop : public Component {
 public:
  static void Describe(Fields<Backdrop>& fields) {
    fields.Required("top", &Backdrop::top).Optional("bottom", &Backdrop::bottom);
  }

  Color top;
  std::optional<Color> bottom;

 private:
  void OnEnabled() override { FrameRenderer::SetBackdrop(top, bottom); }
  void OnDisabled() override { FrameRenderer::SetBackdrop(std::nullopt); }
};

}  // namespace Engine
