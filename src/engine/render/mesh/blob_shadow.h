#pragma once

#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

// A soft, level patch of shade at its object's origin. It turns and scales with the object.
class BlobShadow : public Component {
 public:
  static void Describe(Fields<BlobShadow>& fields);

  // The enabled ones. Valid until one is enabled or disabled.
  static std::span<BlobShadow* const> All() { return Roster<BlobShadow>::All(); }

  Vec2 size{1};  // across x and z
  float opacity = 0.35f;
  bool boxy = false;                  // a rounded box in place of an ellipse: for cars and houses
  std::optional<float> groundHeight;  // keeps it at this world y while the object jumps or hovers

 private:
  void OnEnabled() override { entry.Join(this); }
  void OnDisabled() override { entry.Leave(); }

  Roster<BlobShadow>::Entry entry;
};

}  // namespace Engine
