/*
 * Turns text into colours, evaluates keyed curves, and blends, limits and converts vectors and
 * rotations. The functions keep no state; SmoothDamp leaves its velocity with the caller. Rotation
 * building relies on Normalized giving an exact zero for a vector too short to have a direction:
 * AngleAxis, LookRotation and FromToRotation compare against it and fall back to another axis or
 * to no turn.
 */
#include "engine/base/math.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {
namespace {

constexpr float kTiny = 1e-6f;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float step) {
  const float distance = glm::distance(from, to);
  // A step that would reach or pass `to` lands on it exactly. The test for 0 keeps a negative step
  // from dividing by zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// Crossing nearly parallel vectors gives almost nothing, so a steep `v` is crossed with kRight.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(glm::cross(v, std::abs(v.y) < 0.9f ? kUp : kRight)); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
      {"white", 0xFFFFFF},  {"black", 0x000000},    {"red", 0xFF0000},    {"green", 0x008000},
      {"blue", 0x0000FF},   {"yellow", 0xFFFF00},   {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
      {"orange", 0xFFA500}, {"purple", 0x800080},   {"grey", 0x808080},   {"gray", 0x808080},
      {"lime", 0x00FF00},   {"brown", 0xA52A2A},    {"silver", 0xC0C0C0}, {"lightblue", 0xADD8E6},
      {"teal", 0x008080},   {"navy", 0x000080},     {"olive", 0x808000},  {"maroon", 0x800000},
      {"aqua", 0x00FFFF},   {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}};
  if (text == "clear") return Rgb(0, 0);
  for (const auto& [name, rgb] : kNames) {
    if (text == name) return Rgb(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stops short of `end` at anything but a hex digit. Too many digits overflow yet still reach
  // `end`; the length check below turns them away.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  switch (text.size() - 1) {
    // "#F80" gives 15/15, 8/15 and 0/15, the same as "#FF8800".
    case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f};
    case 6: return Rgb(bits);
    case 8: return Rgb(bits >> 8, (bits & 255) / 255.f);
    default: return std::nullopt;
  }
}

std::string Color::Hex(bool withAlpha) const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a))
      .substr(0, withAlpha ? 8 : 6);
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
  Curve curve;
  for (const Vec2 point : points) {
    Key key{point.x, point.y};
    // Points that share a time get no slope between them, which avoids dividing by zero and makes
    // a sudden step.
    if (!curve.keys.empty() && point.x > curve.keys.back().time) {
      Key& last = curve.keys.back();
      key.inSlope = last.outSlope = (key.value - last.value) / (key.time - last.time);
    }
    curve.keys.push_back(key);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so the one before it is not later and `span` is above 0.
  // Where keys share a time, the last one wins.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& a = next[-1];
  const Key& b = *next;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float u = 1 - t;
  // Cubic Hermite blend of two values and their slopes. Linear through (0, 0) and (2, 10) sets
  // both slopes to 5; at time 1 the two halves are 1.25 + 3.75 = 5.
  return u * u * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
         t * t * ((3 - 2 * t) * b.value - u * span * b.inSlope);
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation, so a negative dot product flips `b` to blend the shorter way
  // round.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA < kTiny || lengthB < kTiny) return Lerp(a, b, t);
  const Vec3 from = a / lengthA;
  const Vec3 normal = glm::cross(from, b / lengthB);
  const float sine = glm::length(normal);
  const float cosine = glm::dot(from, b / lengthB);
  if (sine < 1e-4f && cosine > 0) return Lerp(a, b, t);
  // Opposite vectors share no single plane to turn in, so any perpendicular axis serves for the
  // half turn.
  const Vec3 axis = sine < 1e-4f ? AnyPerpendicular(from) : normal / sine;
  return glm::angleAxis(std::atan2(sine, cosine) * Clamp01(t), axis) * from * Lerp(lengthA, lengthB, t);
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) { return StepTowards(from, to, step); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) { return StepTowards(from, to, step); }

Quat RotateTowards(const Quat& from, const Quat& to, float degrees) {
  const float angle = AngleBetween(from, to);
  return angle <= degrees || angle == 0 ? to : Slerp(from, to, degrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * seconds);
  // The exact solution of the spring, not a small-step estimate, so two half steps end where one
  // whole step does, apart from rounding. From 0 to 10 at rest, with smoothTime and seconds both
  // 1, `drift` is -20 and the result about 5.94.
  const float drift = (velocity + omega * (from - to)) * seconds;
  velocity = (velocity - omega * drift) * decay;
  return to + (from - to + drift) * decay;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
  for (int i = 0; i < 3; ++i) from[i] = SmoothDamp(from[i], to[i], velocity[i], smoothTime, seconds);
  return from;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350, Repeat gives 340 and the result is -20; exactly half a turn stays +180.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float longest) {
  return glm::length(vector) > longest ? Normalized(vector) * longest : vector;
}

float AngleBetween(Vec3 a, Vec3 b) {
  // Both terms carry the same factor of the two lengths, so atan2 needs no unit vectors, and it
  // stays accurate near 0 and 180, where acos would not.
  const float sine = glm::length(glm::cross(a, b));
  const float cosine = glm::dot(a, b);
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  // The absolute value picks the shorter way round: a turn of 270 measures as 90.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = AngleBetween(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat Euler(Vec3 degrees) {
  const Vec3 r = degrees * kDegToRad;
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Length of the turned forward axis on the ground plane. Near 0 that axis is vertical and the
  // atan2 calls for yaw and roll would get only noise.
  const double level = std::hypot(m[2].x, m[2].z);
  glm::dvec3 radians(std::atan2(-m[2].y, level), 0, 0);
  if (level > 1e-4) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Roll stays 0 and yaw takes the whole turn: pitch 90, yaw 50, roll 20 reads back as yaw 30.
    radians.y = std::atan2(-m[0].z, m[0].x);  // looking straight up or down, roll and yaw are one
  }
  Vec3 degrees(glm::degrees(radians));
  for (int i = 0; i < 3; ++i) {
    // Rounding noise must not turn 0 into 359.9999.
    degrees[i] = std::abs(degrees[i]) < 1e-4f ? 0 : Repeat(degrees[i], 360);
  }
  return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3()) return {};
  const Vec3 right = Normalized(glm::cross(up, forward));
  // `forward` lies along `up`, which then cannot fix the roll.
  if (right == Vec3()) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(glm::cross(from, to));
  // The cross product vanishes for equal and for opposite directions; the latter still need an
  // axis for their half turn. A zero input measures as angle 0 and so gives no turn.
  return AngleAxis(AngleBetween(from, to), axis == Vec3() ? AnyPerpendicular(from) : axis);
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 r = glm::mat3_cast(rotation);
  return {Vec4(r[0] * scale.x, 0), Vec4(r[1] * scale.y, 0), Vec4(r[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
