#pragma once

#include <optional>
#include <span>

#include "engine/base/enum.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

// What a camera does to the picture of those before it. It always starts with a fresh depth buffer.
NAMED_ENUM(CameraClear, Color, Nothing);

// Looks along its object's +z. Screen points are pixels from the bottom left, viewport points fractions of
// the camera's rectangle; the z of both is the distance in front of the camera in world units.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  // The enabled camera tagged "MainCamera", else the first one drawn; null without any.
  static Camera* Main();

  // The enabled cameras in drawing order. Valid until one is enabled or disabled.
  static std::span<Camera* const> All();

  View CurrentView() const;
  Area PixelRect() const;
  float Aspect() const;

  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;

  // Rays start on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray ViewportPointToRay(Vec2 point) const;

  bool orthographic = false;
  float orthographicSize = 5;  // half the height, in world units
  float fieldOfView = 60;      // vertical, in degrees
  float nearPlane = 0.3f;      // may be negative for an orthographic camera
  float farPlane = 1000;
  float depth = 0;  // cameras of greater depth are drawn later
  // On a screen narrower than this aspect (width over height) the camera keeps the width it would see at
  // this aspect and shows more above and below, so that nothing at the sides is lost. 0 keeps the height.
  float keepWidthFrom = 0;
  LayerMask cullingMask = LayerMask::All();
  Area rect{0, 0, 1, 1};  // fractions of the screen
  CameraClear clear = CameraClear::Color;
  Color background{0.45f, 0.7f, 0.95f, 1};
  std::optional<Color> backgroundBottom;  // makes the background a gradient down to this colour

 private:
  // What the view was last made from; crowds ask whether they are seen many times a frame.
  struct Made {
    bool operator==(const Made&) const = default;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec2 screen{0};
    Area rect;
    LayerMask cullingMask;
    float orthographicSize = 0, fieldOfView = 0, nearPlane = 0, farPlane = 0;
    bool orthographic = false;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  mutable std::optional<Made> made;
  mutable View view;
};

}  // namespace Engine
