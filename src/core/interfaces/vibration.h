#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/registry/static_type.h"
#include "engine/prelude.h"

namespace Engine {
template <class T>
class Fields;
}

namespace Qavo {

struct VibroPattern {
  static void Describe(Fields<VibroPattern>& fields);

  float length = 100;  // milliseconds of vibration
  float pause = 100;   // milliseconds of silence before it
};

// Silent while the player's vibration switch is off.
class IVibrationSystem {
 public:
  static constexpr StaticType kKey = StaticType::VibrationSystem;
  virtual ~IVibrationSystem() = default;

  virtual void Vibrate(int64_t milliseconds) = 0;
  // Replaces the list being played. No list at all gives one short vibration.
  virtual void Vibrate(const std::optional<std::vector<VibroPattern>>& patterns) = 0;
};

}  // namespace Qavo
