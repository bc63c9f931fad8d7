#pragma once

#include <string>
#include <tuple>

#include "core/settings/setting_name.h"
#include "engine/base/math.h"
#include "engine/prelude.h"

namespace Engine {
class Json;
class Reader;
template <class T>
class Fields;
}  // namespace Engine

namespace Qavo {

// A float between a minimum and a maximum. It is a plain value; Settings hands out references to the ones it
// shares. Content writes it like a constructor (5, [current, max] or [min, current, max]) or names its
// fields.
struct Clamper {
  static void Describe(Fields<Clamper>& fields);
  void ReadContent(const Json& json, Reader& reader);

  Clamper() = default;
  explicit Clamper(float value) : current(value), max(value) {}
  Clamper(float value, float maximum) : current(value), max(maximum) {}
  Clamper(float minimum, float value, float maximum) : min(minimum), current(value), max(maximum) {}
  explicit Clamper(Vec2 currentAndMax) : Clamper(currentAndMax.x, currentAndMax.y) {}
  explicit Clamper(const Json& dictionary);
  static Clamper Zero() { return {0, 0, 0}; }

  // Where current lies from min (0) to max (1); 0 for an empty range.
  float Percent() const { return max > min ? (current - min) / (max - min) : 0; }
  float GetPercent(float percent) const { return min + (max - min) * percent; }
  bool Minimum() const { return min >= current; }
  bool Peaked() const { return current >= max; }
  // From min to max, both included.
  float RandomValue() const;

  void Refresh() { current = max; }
  void Reset() { current = min; }
  // When min exceeds max, min wins.
  void Clamp();
  void Plus(float value) { Set(current + value); }
  // Adds a random fraction of max, drawn from delta's range.
  void AdditionByPercent(const Clamper& delta);
  void Set(float value);  // clamped
  void Set(float value, float maximum);
  void Set(const Clamper& other);  // all but relax
  // Rounds min, current and max up.
  void ToInt();

  Clamper Clone() const { return {min, current, max}; }
  Json Serialize() const;
  Vec2 ToVec2() const { return {current, max}; }

  std::string ToString() const;  // "current | max"
  // For the player, with the setting's unit.
  std::string ToString(SettingName name) const;
  std::string Info() const;  // "min | current | max"

  // A Clamper or a factor acts on min, current and max; a float added or taken away acts on current. All
  // clamp.
  Clamper& operator+=(const Clamper& other);
  Clamper& operator-=(const Clamper& other);
  Clamper& operator*=(float factor);
  Clamper& operator/=(float divisor);
  Clamper& operator+=(float value);
  Clamper& operator-=(float value);
  explicit operator float() const { return current; }
  bool operator==(const Clamper&) const = default;

  float min = 0;
  float current = 1;
  float max = 1;
  float relax = 0;
  // Its dictionary form writes relax, which nothing reads back.
  static constexpr std::tuple kUnread{&Clamper::relax};

 private:
  Clamper& Become(const Clamper& numbers);
};

}  // namespace Qavo
