#pragma once

#include <string>

#include "core/interfaces/vibration.h"
#include "services/profile_service.h"

namespace Qavo {

class DataBool;

// The device's motor; a component on the service's object. Without one nothing vibrates.
class IVibrator {
 public:
  virtual ~IVibrator() = default;

  virtual void Vibrate(int64_t milliseconds) = 0;
  // Pauses and vibrations in turn, in milliseconds, repeated from the index `repeat` (-1: once).
  virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
};

class VibrationSystem : public ProfileService, public IVibrationSystem {
 public:
  static void Describe(Fields<VibrationSystem>& fields);
  StaticType ServiceKey() const override { return kKey; }

  void Vibrate(int64_t milliseconds) override;
  void Vibrate(const std::optional<std::vector<VibroPattern>>& patterns) override;
  void Vibrate(const std::vector<int64_t>& pattern, int repeat);

  std::string dataBoolId = "bools.settings.vibration";

 private:
  void OnProfileLoaded() override;
  // Null while the player's switch is off. Before the profile has loaded it counts as on.
  IVibrator* AllowedVibrator();
  Routine Play(std::vector<VibroPattern> patterns, int list);

  Handle<DataBool> dataBool;
  int newestList = 0;
};

}  // namespace Qavo
