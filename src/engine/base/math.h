#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// X is right, Y up and Z forward. Angles are degrees: yaw 90 turns +z to +x, a positive pitch looks
// down, and a positive roll turns +x to +y. Vectors start as zero, rotations and matrices as identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Channels in 0..1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a common name such as "red" or "clear".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  // "RRGGBB", or "RRGGBBAA".
  std::string Hex(bool withAlpha = false) const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// An upright rectangle from its smallest corner.
struct Area {
  float x = 0, y = 0, w = 0, h = 0;

  static Area Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + w, y + h}; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  bool Empty() const { return w <= 0 || h <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Area Intersection(const Area& o) const {
    return Between(glm::max(Min(), o.Min()), glm::min(Max(), o.Max()));
  }
  bool operator==(const Area&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// A value over time, smooth through its keys and constant beyond them.
struct Curve {
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
  };

  // Straight lines through (time, value) points.
  static Curve Linear(const std::vector<Vec2>& points);
  float Evaluate(float time) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Key> keys;  // by rising time
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Every Lerp and Slerp clamps t to 0..1; glm::mix does not.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
// Turns the direction and blends the length; a plain Lerp when either vector is zero.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat RotateTowards(const Quat& from, const Quat& to, float degrees);
// A critically damped spring that arrives in about `smoothTime`; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);

// In 0..length, for negative values too.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}
// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// Zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float longest);
// In 0..180; 0 when a vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(const Quat& a, const Quat& b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
// Each in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`; no turn at all for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace Engine
