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
// Its view is authored for the screen, the frame of a window of another shape (see Screen). One that
// `fillsWindow` keeps that view in the frame and shows the scene beyond it over the rest of the window,
// where the scene has more to show.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  // The enabled camera tagged "MainCamera", else the first one drawn; null without any.
  static Camera* Main();

  // The enabled cameras in drawing order. Valid until one is enabled or disabled.
  static std::span<Camera* const> All();

  // Holds until the next call.
  const View& CurrentView() const;
  Area PixelRect() const;  // in screen pixels, beyond the screen for one that fills the window
  float Aspect() const;    // of its view in the frame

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
  Area rect{0, 0, 1, 1};  // fractions of the screen, or of the window for one that fills it
  bool fillsWindow = false;
  CameraClear clear = CameraClear::Color;
  Color background{0.45f, 0.7f, 0.95f, 1};
  std::optional<Color> backgroundBottom;  // makes the background a gradient down to this colour

 private:
  // What the view was last made from; crowds ask whether they are seen many times a frame.
  struct Made {
    bool operator==(const Made&) const = default;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Area frame;
    Vec2 window{0};
    Area rect;
    LayerMask cullingMask;
    float orthographicSize = 0, fieldOfView = 0, nearPlane = 0, farPlane = 0, keepWidthFrom = 0;
    bool orthographic = false, fillsWindow = false;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  mutable std::optional<Made> made;
  mutable View view;
};

}  // namespace Engine
