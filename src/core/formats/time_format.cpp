/*
 * Writes durations and times of day as text. Durations are first cut to whole seconds, and
 * negative totals end early as "<0". The two configurable forms share one path: the total is split
 * into four units, a table picks which of them to show, and a joiner writes them, with a callback
 * adding the words. The clock and label forms choose their units themselves.
 */
#include "core/formats/time_format.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"

namespace Qavo {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

// The values index both the amounts and the unit words, so all three must keep the same order.
enum Unit { kDays, kHours, kMinutes, kSeconds };
using Amounts = std::array<int, 4>;

Amounts SplitIntoUnits(int seconds) {
  // Each remainder drops the larger units before the division: 93784 gives 1 day, 2 hours, 3
  // minutes and 4 seconds.
  return {seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute};
}

std::array<bool, 4> ShownUnits(const Amounts& amounts, int periodsCount, bool showZeros) {
  const bool d = amounts[kDays] > 0, h = amounts[kHours] > 0, m = amounts[kMinutes] > 0,
             s = amounts[kSeconds] > 0;
  // One period shows just the largest unit above zero, so a total of 0 gives an empty text. Two
  // show days and hours, hours and minutes, or minutes and seconds. Three drop the seconds once
  // there are days. A zero below a larger shown unit is kept, as in 1 day, 0 hours, 5 minutes. Any
  // other count shows nothing.
  switch (periodsCount) {
    case 1: return {d, !d && h, !d && !h && m, !d && !h && !m && s};
    case 2: return {d, d || h, !d && (h || m || showZeros), !d && !h};
    case 3: return {d, d || h || showZeros, d || h || m || showZeros, !d};
    case 4: return {d || showZeros, d || h || showZeros, d || h || m || showZeros, true};
    default: return {};
  }
}

// Each shown unit's number and what `after` gives for it; all but the seconds are followed by the separator.
template <class After>
std::string JoinUnits(const Amounts& amounts, int periodsCount, bool showZeros, bool twoDigits,
                      char separator, After after) {
  const auto shown = ShownUnits(amounts, periodsCount, showZeros);
  std::string text;
  for (Unit unit : {kDays, kHours, kMinutes, kSeconds}) {
    if (!shown[unit]) continue;
    // Days are never padded, even when two digits are asked for.
    text += twoDigits && unit != kDays ? TimeFormat(amounts[unit]) : std::to_string(amounts[unit]);
    text += after(unit);
    if (unit != kSeconds) text += separator;
  }
  return text;
}

std::string FirstCharacter(const std::string& utf8) {
  // UTF-8 continuation bytes start with the bits 10. Taking them along keeps a Cyrillic letter,
  // two bytes long, from being cut in half.
  size_t length = 1;
  while (length < utf8.size() && (utf8[length] & 0xC0) == 0x80) ++length;
  return utf8.substr(0, length);
}

}  // namespace

std::string TimeFormat(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string ToTime(double value) {
  const int seconds = TruncateToInt(value);
  // The check follows the truncation, so -0.5 counts as 0 and gives "00:00".
  if (seconds < 0) return "<0";
  const std::string clock = TimeFormat(seconds % kHour / kMinute) + ":" + TimeFormat(seconds % kMinute);
  // Hours do not wrap into days: 90000 seconds read "25:00:00".
  return seconds < kHour ? clock : TimeFormat(seconds / kHour) + ":" + clock;
}

std::string ToTimeFull(double value) {
  const int total = TruncateToInt(value);
  if (total < 0) return "<0";
  const auto [days, hours, minutes, seconds] = SplitIntoUnits(total);
  // Only the second unit is padded, and only below a day: 7500 seconds show 2 hours and 05
  // minutes, while the hours after days stay unpadded.
  if (total < kHour)
    return std::to_string(minutes) + Translate("label_minutes") + " " + TimeFormat(seconds) +
           Translate("label_seconds");
  if (total < kDay)
    return std::to_string(hours) + Translate("label_hours") + " " + TimeFormat(minutes) +
           Translate("label_minutes");
  return std::to_string(days) + Translate("label_days") + " " + std::to_string(hours) +
         Translate("label_hours");
}

std::string GetTimeOfDayString(double utcSeconds) {
  const std::time_t moment = TruncateToLong(utcSeconds);
  std::tm local{};
  // Fills the caller's own structure, unlike localtime, whose result is shared between calls.
  localtime_r(&moment, &local);
  return TimeFormat(local.tm_hour) + ":" + TimeFormat(local.tm_min) + ":" + TimeFormat(local.tm_sec);
}

std::string GetTimeString(double value, int periodsCount, bool shortening, bool showZeros,
                          bool alwaysTwoDigits, bool dots, bool secondsOnly, bool spaceAfterNumber) {
  const int total = TruncateToInt(value);
  if (total < 0) return "<0";
  // With secondsOnly the total stays in one unit, so 125 is shown as 125 seconds and not as 2
  // minutes and 5.
  const Amounts amounts = secondsOnly ? Amounts{0, 0, 0, total} : SplitIntoUnits(total);
  return JoinUnits(amounts, periodsCount, showZeros, alwaysTwoDigits, ' ', [&](Unit unit) {
    constexpr std::array kKeys = {"days", "hours", "minutes", "seconds"};
    std::string word = GetLocatizedInclination(amounts[unit], kKeys[unit]);
    // Dots go only with shortened words; without shortening the flag has no effect.
    if (shortening) word = FirstCharacter(word) + (dots ? "." : "");
    return spaceAfterNumber ? " " + word : word;
  });
}

std::string GetDigitTimeString(double value, int periodsCount, bool showZeros, bool alwaysTwoDigits) {
  const int total = TruncateToInt(value);
  if (total < 0) return "<0";
  // 3725 with three periods gives "1:2:5", or "01:02:05" with two digits.
  return JoinUnits(SplitIntoUnits(total), periodsCount, showZeros, alwaysTwoDigits, ':',
                   [](Unit) { return ""; });
}

std::string GetLocatizedInclination(int value, std::string_view key, bool withNumber) {
  // The remainder has the sign of the value, so it is made positive before the form is chosen.
  const int last = std::abs(value % 10);
  // 1 and 21 take form 1, 3 takes form 2, and 5, 10 and 12 take form 3; 11 to 14 are exceptions to
  // their last digit.
  const bool many = last == 0 || last >= 5 || (value >= 11 && value <= 14);
  const std::string word = Translate(fmt::format("inclination_{}_{}", key, many ? 3 : last == 1 ? 1 : 2));
  return withNumber ? std::to_string(value) + " " + word : word;
}

}  // namespace Qavo
