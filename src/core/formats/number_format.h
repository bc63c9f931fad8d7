#pragma once

#include <cstdint>
#include <string>

#include "core/settings/setting_name.h"

// Numbers as the player reads them. Thousands are grouped by "," on a device set to English and by " "
// otherwise.
namespace Qavo {

// Divided by 1000 until it has at most `digits` digits, then truncated: 1234567 is "1,234k".
std::string ToFormatNumber(double number, int digits = 6, bool fillWithZero = false);
// With `digits` significant digits: 1500 is "1.50k".
std::string ToFormatNumberFarm(double number, int digits);
// The whole part, grouped.
std::string ToFormatNumberSimple(double number);
// Grouped by " " on every device.
std::string FormatNumber(int64_t value);
// A count or a score as the language the player chose writes it, whatever the device: "1,004" in English and
// "1 004" in Russian. For numbers of our own screens; the forms above keep their rules.
std::string FormatCount(int64_t value);
// The numbers of a text written with a decimal point, with the decimal mark of the language the player chose:
// "21.6 km/h" reads "21,6 km/h" in Russian.
std::string WithDecimalMark(std::string text);

// The shortest text with at most 7 (float) or 15 (double) significant digits: 3.0f is "3". Store keys hold
// it.
std::string ToText(float value);
std::string ToText(double value);

// The base-10 logarithm, truncated; 0 for a number that has none.
int GetPow(double number);
std::string Suffix(SettingName setting);

// To `power` decimals, halves to even.
float Round(float value, int power);
double Round(double value, int power);
// Toward zero, stopping at the type's limits; NaN gives 0.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);

}  // namespace Qavo
