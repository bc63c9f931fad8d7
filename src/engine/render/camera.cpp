/*
 * Keeps the list of enabled cameras, builds the matrices and frustum planes that each one sees
 * with, and converts points between world, viewport and screen. Cameras enter the list when
 * enabled and leave it when disabled, and All puts it in drawing order on demand. HalfExtent gives
 * the size of the view both to the projection and to the point conversions, so a change there
 * keeps drawing and picking in agreement. CurrentView rebuilds its result when one of its recorded
 * inputs has changed.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

#include "engine/content/fields.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

// Plain pointers that own nothing: a camera has to be disabled before it is destroyed.
std::vector<Camera*> enabledCameras;

// The camera's rectangle on the framed screen, in screen pixels.
Area FramedRect(const Area& rect) {
  // Sides are at least one pixel, so that Aspect and the conversions do not divide by zero in a
  // collapsed window.
  const Vec2 screen = Screen::Size();
  return {rect.x * screen.x, rect.y * screen.y, std::max(rect.w * screen.x, 1.0f),
          std::max(rect.h * screen.y, 1.0f)};
}

// How much taller the picture is than authored, so as to keep the width of `keepWidthFrom`.
float Opening(const Camera& camera) { return std::max(1.f, camera.keepWidthFrom / camera.Aspect()); }

// Half the width and height of what the camera sees at a distance: its framed view, and for one that fills
// the window, as much more as the window has around the frame.
Vec2 HalfExtent(const Camera& camera, float distance) {
  // With keepWidthFrom 1.6 on an aspect of 0.8, Opening is 2: the half height doubles, and the
  // half width, 0.8 times that, is what an aspect of 1.6 would show.
  const float half = (camera.orthographic ? camera.orthographicSize
                                          : distance * std::tan(glm::radians(camera.fieldOfView) / 2)) *
                     Opening(camera);
  const Vec2 framed(half * camera.Aspect(), half);
  if (!camera.fillsWindow) return framed;
  // Each axis is scaled by itself: a frame 800 wide in a window 1000 wide, of equal height, shows
  // 1.25 times the width and the same height.
  return framed * camera.PixelRect().Size() / FramedRect(camera.rect).Size();
}

Vec2 ScreenToViewport(const Camera& camera, Vec2 point) {
  const Area pixels = camera.PixelRect();
  return (point - Vec2(pixels.x, pixels.y)) / Vec2(pixels.w, pixels.h);
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Optional("orthographic", &Camera::orthographic)
      .Optional("orthographicSize", &Camera::orthographicSize)
      .Optional("fieldOfView", &Camera::fieldOfView)
      .Optional("nearPlane", &Camera::nearPlane)
      .Optional("farPlane", &Camera::farPlane)
      .Optional("depth", &Camera::depth)
      .Optional("keepWidthFrom", &Camera::keepWidthFrom)
      .Optional("cullingMask", &Camera::cullingMask)
      .Optional("rect", &Camera::rect)
      .Optional("fillsWindow", &Camera::fillsWindow)
      .Optional("clear", &Camera::clear)
      .Optional("background", &Camera::background)
      .Optional("backgroundBottom", &Camera::backgroundBottom);
}

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->Owner()->tag == "MainCamera") return camera;
  }
  // The loop's call to All has just sorted the list, so the front is the camera of least depth.
  return enabledCameras.empty() ? nullptr : enabledCameras.front();
}

// Depth is a public field that can change at any time, so the order is checked on each call. The
// stable sort leaves cameras of equal depth in the order they were enabled.
std::span<Camera* const> Camera::All() {
  const auto earlier = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
  if (!std::is_sorted(enabledCameras.begin(), enabledCameras.end(), earlier)) {
    std::stable_sort(enabledCameras.begin(), enabledCameras.end(), earlier);
  }
  return enabledCameras;
}

void Camera::OnEnabled() { enabledCameras.push_back(this); }

void Camera::OnDisabled() { std::erase(enabledCameras, this); }

Area Camera::PixelRect() const {
  if (!fillsWindow) return FramedRect(rect);
  // Screen points count from the frame's corner, so the window's own corner is negative where the
  // frame is inset: a frame that starts 100 pixels in gives x = -100.
  const Vec2 corner = Screen::Frame().Min(), window = Screen::WindowSize();
  return {rect.x * window.x - corner.x, rect.y * window.y - corner.y, std::max(rect.w * window.x, 1.0f),
          std::max(rect.h * window.y, 1.0f)};
}

// Uses the framed rectangle even when the camera fills the window, because HalfExtent first sizes
// the authored view and then widens it.
float Camera::Aspect() const {
  const Area pixels = FramedRect(rect);
  return pixels.w / pixels.h;
}

const View& Camera::CurrentView() const {
  // Whatever the view is computed from must be listed here and in Made, or a change to it would
  // leave a stale view in use.
  const Made now{Owner()->Position(),
                 Owner()->Rotation(),
                 Screen::Frame(),
                 Screen::WindowSize(),
                 rect,
                 cullingMask,
                 orthographicSize,
                 fieldOfView,
                 nearPlane,
                 farPlane,
                 keepWidthFrom,
                 orthographic,
                 fillsWindow};
  if (made == now) return view;
  made = now;
  View& result = view;
  // The columns of the rotation matrix are the object's axes in the world. Its transpose is its
  // inverse, which is what takes world directions into camera space.
  const glm::mat3 axes = glm::mat3_cast(now.rotation);
  result.position = now.position;
  result.right = axes[0];
  result.up = axes[1];
  result.forward = axes[2];
  result.view = Mat4(glm::transpose(axes));
  result.view[3] = Vec4(-(glm::transpose(axes) * result.position), 1);

  // At distance 1 a perspective camera's half extent is the tangent of its half angle, which both
  // perspective branches below rely on.
  const Vec2 half = HalfExtent(*this, 1);
  if (orthographic) {
    result.projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  } else if (fillsWindow) {
    // frustumLH_NO wants the extents on the near plane, so the tangents are multiplied by its
    // distance.
    const Vec2 near = half * nearPlane;
    result.projection = glm::frustumLH_NO(-near.x, near.x, -near.y, near.y, nearPlane, farPlane);
  } else {
    result.projection = glm::perspectiveLH_NO(2 * std::atan(half.y), Aspect(), nearPlane, farPlane);
  }
  result.viewProjection = result.projection * result.view;

  // GLM stores columns, hence the transpose to get at rows. A point is inside when -w <= x, y, z
  // <= w, so each plane is the last row plus or minus another: left, right, bottom, top, near,
  // far. Dividing by the normal's length makes a plane's value at a point a distance in world
  // units, positive inside.
  const Mat4 rows = glm::transpose(result.viewProjection);
  for (int side = 0; side < 6; ++side) {
    const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
    result.frustum[side] = plane / glm::length(Vec3(plane));
  }
  result.viewport = PixelRect();
  result.cullingMask = cullingMask;
  result.orthographic = orthographic;
  return result;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::conjugate(Owner()->Rotation()) * (point - Owner()->Position());
  const Vec2 half = HalfExtent(*this, local.z);
  // In perspective the extent is zero at the camera's own depth, and the centre is returned
  // instead of dividing by it. Behind the camera the extent is negative and the result is
  // mirrored, so check z before using x and y.
  if (half.y == 0) return {0.5f, 0.5f, local.z};
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 fraction = WorldToViewportPoint(point);
  const Area pixels = PixelRect();
  return {pixels.x + fraction.x * pixels.w, pixels.y + fraction.y * pixels.h, fraction.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  // Maps 0..1 to -1..1 and scales by the extent at that depth: x = 0.75 lies half way from the
  // centre to the right edge.
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(*this, point.z), point.z);
  return Owner()->Position() + Owner()->Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint({ScreenToViewport(*this, Vec2(point)), point.z});
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  // Orthographic rays are parallel and differ just in where they start. Perspective ones lean by
  // the offset at distance 1.
  const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfExtent(*this, 1);
  return {ViewportToWorldPoint({point, nearPlane}), Owner()->Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ScreenToViewport(*this, point)); }

}  // namespace Engine
