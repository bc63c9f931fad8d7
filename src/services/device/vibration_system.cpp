/*
 * Turns requests to vibrate into calls on the IVibrator component, each going through
 * AllowedVibrator first, so one switch silences single pulses, raw patterns and lists alike. A
 * list is played by a coroutine, one pulse per pattern.
 */
#include "services/device/vibration_system.h"

#include "core/data/data_values.h"
#include "core/formats/number_format.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"

namespace Qavo {

void VibroPattern::Describe(Fields<VibroPattern>& fields) {
  fields.Optional("length", &VibroPattern::length).Optional("pause", &VibroPattern::pause);
}

void VibrationSystem::Describe(Fields<VibrationSystem>& fields) {
  fields.Optional("dataBoolId", &VibrationSystem::dataBoolId);
}

void VibrationSystem::OnProfileLoaded() { dataBool = GetData<DataBool>(ReferenceType::Bools, dataBoolId); }

IVibrator* VibrationSystem::AllowedVibrator() {
  return dataBool && !dataBool->value ? nullptr : GetComponent<IVibrator>();
}

void VibrationSystem::Vibrate(int64_t milliseconds) {
  if (IVibrator* vibrator = AllowedVibrator()) vibrator->Vibrate(milliseconds);
}

void VibrationSystem::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  if (IVibrator* vibrator = AllowedVibrator()) vibrator->Vibrate(pattern, repeat);
}

void VibrationSystem::Vibrate(const std::optional<std::vector<VibroPattern>>& patterns) {
  if (!patterns) return Vibrate(100);
  // The raised number makes the Play of an earlier list stop at its next pattern. An empty list
  // thus stops the one playing and starts nothing.
  StartRoutine(Play(*patterns, ++newestList));
}

// A replaced list still finishes the pattern it has begun.
Routine VibrationSystem::Play(std::vector<VibroPattern> patterns, int list) {
  for (const VibroPattern& pattern : patterns) {
    if (list != newestList) break;
    if (pattern.pause > 0) co_await Seconds(pattern.pause / 1000);
    // The switch is asked again for each pulse, so turning it off halfway silences the rest while
    // the timing runs on.
    Vibrate(TruncateToLong(pattern.length));
    co_await Seconds(pattern.length / 1000);
  }
}

}  // namespace Qavo
