#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

// The light on every mesh. The defaults show a surface that faces up in its own colour, and shade the rest a
// little cooler.
struct Light {
  Vec3 sunDirection{0.3f, -0.72f, 0.62f};  // the way its rays travel
  Color sun{0.38f, 0.35f, 0.26f, 1};
  Color sky{0.68f, 0.70f, 0.78f, 1};     // falls on what faces up
  Color ground{0.56f, 0.56f, 0.66f, 1};  // and this on what faces down
  std::optional<Color> fog;
  float fogStart = 40;  // world units in front of the camera
  float fogEnd = 160;

  bool operator==(const Light&) const = default;
};

// Sets the scene's light. The sky behind the scene is the camera's background.
class Lighting : public Component, public Light {
 public:
  static void Describe(Fields<Lighting>& fields);

  // That of the one enabled last; the defaults without any.
  static const Light& Current();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
