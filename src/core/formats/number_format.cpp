/*
 * Turns numbers into display text and holds the rounding and truncation used for it. The
 * abbreviating forms divide by 1000, count the divisions and turn that count into a suffix.
 * Separators are inserted into finished digit text, not computed from the number. The abbreviated
 * and simple forms follow the device language, while FormatCount and WithDecimalMark follow the
 * language chosen in the localization service, if there is one.
 */
#include "core/formats/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/interfaces/localization.h"
#include "core/registry/registry.h"
#include "engine/platform/device.h"

namespace Qavo {
namespace {

SystemLanguage ChosenLanguage() {
  static const Service<ILocalization> localization;
  return localization ? localization->CurrentLanguage() : Device::Language();
}

char GroupSeparator() { return Device::Language() == SystemLanguage::English ? ',' : ' '; }

// Negative numbers are written plainly.
std::string Group(std::string digits, char separator) {
  // With the sign counted as a digit, "-123456" would become "-,123,456".
  if (digits.starts_with('-')) return digits;
  // Works from the right, so an insertion does not shift the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, separator);
  return digits;
}

// Adding zero turns -0 into 0.
std::string WholePart(double number) { return fmt::format("{:.0f}", std::trunc(number) + 0.0); }

// "k", "m", "b", "t", then "aa" to "zz"; beyond those, "aaa" to "zzz" and so on.
std::string MagnitudeSuffix(int thousands) {
  if (thousands == 0) return "";
  if (thousands <= 4) return std::string(1, "kmbt"[thousands - 1]);
  // Five divisions give "aa" and 30 give "zz"; at 31 the letter starts over with one more repeat,
  // "aaa".
  const int letter = thousands - 5;
  return std::string(2 + letter / 26, static_cast<char>('a' + letter % 26));
}

std::string NonFiniteText(double number) {
  return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
}

std::string SignificantText(double value, int digits) {
  return std::isfinite(value) ? fmt::format("{:.{}G}", value + 0.0, digits) : NonFiniteText(value);
}

template <class Whole>
Whole Truncate(double value) {
  using Limits = std::numeric_limits<Whole>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
  // values out of range.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

template <class Real>
Real RoundToEven(Real value, int power) {
  const Real scale = static_cast<Real>(std::pow(10.0, power));
  // Relies on the default rounding mode, which sends halves to the even neighbour: 0.25 to one
  // decimal is 2.5, then 2, then 0.2.
  return std::nearbyint(value * scale) / scale;
}

}  // namespace

std::string ToFormatNumber(double number, int digits, bool fillWithZero) {
  // Infinity must leave here, since dividing it by 1000 never brings it below the limit.
  if (!std::isfinite(number)) return NonFiniteText(number);
  const double limit = std::pow(10.0, std::max(digits, 0));
  double value = number;
  int divisions = 0;
  // Negative numbers are below the limit from the start, so they are neither divided nor given a
  // suffix.
  for (; value >= limit; value /= 1000) ++divisions;
  std::string text = Group(WholePart(value), GroupSeparator());
  // The length includes separators: 1234567 with 6 digits gives "1,234", five characters, and so
  // "1,234.0k". The ".0" is fixed and not taken from the number.
  if (fillWithZero && number > 999 && std::ssize(text) < digits) text += ".0";
  return text + MagnitudeSuffix(divisions);
}

std::string ToFormatNumberFarm(double number, int digits) {
  if (!std::isfinite(number)) return NonFiniteText(number);
  double value = number;
  int steps = 0;
  for (; value >= 1000; value *= 0.001) ++steps;
  const int wholeDigits = static_cast<int>(WholePart(std::abs(value)).size());
  // The scale keeps `digits` digits counted from the first whole one. It drops below 1 when the
  // whole part is longer: 123 with 2 digits is scaled to 12.3, cut to 12 and becomes 120.
  const double scale = std::pow(10.0, digits - wholeDigits);
  std::string text = ToText(std::trunc(value * scale) / scale);
  const int missing = digits - static_cast<int>(text.size() - std::ranges::count(text, '.'));
  // Only abbreviated numbers are padded: with 3 digits, 5000 gives "5.00k" but 5 stays "5".
  if (number > 999 && missing > 0) {
    if (text.find('.') == std::string::npos) text += '.';
    text.append(missing, '0');
  }
  return text + MagnitudeSuffix(steps);
}

std::string ToFormatNumberSimple(double number) {
  return std::isfinite(number) ? Group(WholePart(number), GroupSeparator()) : NonFiniteText(number);
}

std::string FormatNumber(int64_t value) { return Group(std::to_string(value), ' '); }

std::string FormatCount(int64_t value) {
  const SystemLanguage language = ChosenLanguage();
  std::string digits = std::to_string(value);
  const bool negative = digits.starts_with('-');
  // The sign is set aside because Group leaves negative text ungrouped. Erasing it from the text,
  // not negating the number, also works for the smallest int64_t.
  if (negative) digits.erase(0, 1);
  digits = Group(std::move(digits), language == SystemLanguage::English ? ',' : ' ');
  return negative ? "-" + digits : digits;
}

std::string WithDecimalMark(std::string text) {
  if (ChosenLanguage() == SystemLanguage::English) return text;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The bounds leave a neighbour on both sides of each point checked. A full stop after a sentence
  // has no digit behind it and stays.
  for (size_t at = 1; at + 1 < text.size(); ++at)
    if (text[at] == '.' && digit(text[at - 1]) && digit(text[at + 1])) text[at] = ',';
  return text;
}

std::string ToText(float value) { return SignificantText(value, 7); }

std::string ToText(double value) { return SignificantText(value, 15); }

// 1234 gives 3. Fractions are cut toward zero too, so 0.5 gives 0 and 0.05 gives -1.
int GetPow(double number) { return number > 0 ? TruncateToInt(std::log10(number)) : 0; }

std::string Suffix(SettingName setting) { return setting == SettingName::HP ? "%" : ""; }

float Round(float value, int power) { return RoundToEven(value, power); }

double Round(double value, int power) { return RoundToEven(value, power); }

int TruncateToInt(double value) { return Truncate<int>(value); }

int64_t TruncateToLong(double value) { return Truncate<int64_t>(value); }

}  // namespace Qavo
