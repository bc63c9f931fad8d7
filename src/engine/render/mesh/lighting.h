#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

// The light on every mesh. The defaults show a surface that faces up in its own colour, and shade the rest a
// little cooler.
struct Light {
  Vec3 sunDirection{0.45f, -0.8f, 0.4f};  // the way its rays travel
  Color sun{0.37f, 0.33f, 0.23f, 1};
  Color sky{0.71f, 0.74f, 0.81f, 1};     // falls on what faces up
  Color ground{0.60f, 0.59f, 0.66f, 1};  // and this on what faces down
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
