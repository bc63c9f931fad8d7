#pragma once

#include <string>
#include <string_view>

// Clock and duration texts. Every value is in seconds and is truncated toward zero.
namespace Qavo {

// "mm:ss", from an hour on "hh:mm:ss".
std::string ToTime(double value);
// The two largest units with their labels: "5m 07s".
std::string ToTimeFull(double value);
// With a leading "0" below 10.
std::string TimeFormat(int value);
// The local time of day, "hh:mm:ss", of a moment given in UTC seconds since 1970.
std::string GetTimeOfDayString(double utcSeconds);

// At most `periodsCount` (1 to 4) units, from the largest, with localized words. A text that does not end
// with the seconds keeps its trailing blank. Negative values give "<0".
std::string GetTimeString(double value, int periodsCount, bool shortening = false, bool showZeros = false,
                          bool alwaysTwoDigits = false, bool dots = false, bool secondsOnly = false,
                          bool spaceAfterNumber = false);
// The same units as plain numbers joined by ":".
std::string GetDigitTimeString(double value, int periodsCount, bool showZeros = false,
                               bool alwaysTwoDigits = false);

// The plural form of a unit word: the text of "inclination_KEY_1", "_2" or "_3".
std::string GetLocatizedInclination(int value, std::string_view key, bool withNumber = false);

}  // namespace Qavo
