/*
 * Reads, writes, formats and calculates with a minimum, a current value and a maximum. The
 * compound operators build a new triple and hand it to Become, which copies the numbers and
 * clamps. Setting from another Clamper, or from a value with a maximum, does not clamp by itself.
 */
#include "core/settings/clamper.h"

#include <cmath>

#include "core/files/extract.h"
#include "core/formats/number_format.h"
#include "core/references/dictionary_form.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"

namespace Qavo {
namespace {

std::string WholeText(float value) { return std::to_string(TruncateToInt(value)); }

}  // namespace

void Clamper::Describe(Fields<Clamper>& fields) {
  fields.Optional("min", &Clamper::min)
      .Optional("current", &Clamper::current)
      .Optional("max", &Clamper::max)
      .Optional("relax", &Clamper::relax);
}

// Beyond the object form, 5 gives min 0, current 5 and max 5, and [3, 10] gives 0, 3 and 10. These
// forms assign a whole new value, so relax returns to 0. Any other count is reported and leaves
// the value unchanged.
void Clamper::ReadContent(const Json& json, Reader& reader) {
  if (json.IsObject()) return TypeOf<Clamper>().Read(this, json, reader);
  std::vector<float> numbers;
  Codec<std::vector<float>>::Read(numbers, json, reader);
  switch (numbers.size()) {
    case 1: *this = Clamper(numbers[0]); break;
    case 2: *this = Clamper(numbers[0], numbers[1]); break;
    case 3: *this = Clamper(numbers[0], numbers[1], numbers[2]); break;
    default: reader.Expected("a number, [current, max] or [min, current, max]", json);
  }
}

Clamper::Clamper(const Json& dictionary) { ReadFields(*this, dictionary); }

Json Clamper::Serialize() const {
  Json dictionary = Json::Object();
  WriteFields<Clamper>(*this, dictionary);
  return dictionary;
}

float Clamper::RandomValue() const { return Random::Range(min, max); }

// The order decides an inverted range: with min 5, current 4 and max 3, current first becomes 3
// and then 5.
void Clamper::Clamp() {
  if (Peaked()) Refresh();
  if (Minimum()) Reset();
}

// A delta from 0.1 to 0.2 on a max of 50 adds between 5 and 10, and Plus then clamps.
void Clamper::AdditionByPercent(const Clamper& delta) { Plus(delta.RandomValue() * max); }

void Clamper::Set(float value) {
  current = value;
  Clamp();
}

void Clamper::Set(float value, float maximum) {
  current = value;
  max = maximum;
}

void Clamper::Set(const Clamper& other) {
  min = other.min;
  Set(other.current, other.max);
}

void Clamper::ToInt() { Set({std::ceil(min), std::ceil(current), std::ceil(max)}); }

std::string Clamper::ToString() const { return ToText(current) + " | " + ToText(max); }

std::string Clamper::ToString(SettingName name) const {
  switch (name) {
    case SettingName::Damage: return WholeText(min) + " - " + ToText(max);
    // The fraction goes before the scaling: a max of 12.7 counts as 12 and gives 43.2, not 45.72.
    case SettingName::Speed: return ToText(std::trunc(max) * 3.6f) + " km/h";
    case SettingName::AngularSpeed: return WholeText(max) + "°/sec";
    case SettingName::Cooldown: return WholeText(max) + " sec";
    case SettingName::Radius: return WholeText(max) + " m";
    default: return WholeText(max);
  }
}

std::string Clamper::Info() const { return ToText(min) + " | " + WholeText(current) + " | " + ToText(max); }

// Clamping waits until all three numbers are in place, so current meets the new bounds: 0, 8, 10
// less 0, 0, 5 ends as 0, 5, 5. This object's relax survives, as Set does not copy it.
Clamper& Clamper::Become(const Clamper& numbers) {
  Set(numbers);
  Clamp();
  return *this;
}

Clamper& Clamper::operator+=(const Clamper& other) {
  return Become({min + other.min, current + other.current, max + other.max});
}

Clamper& Clamper::operator-=(const Clamper& other) {
  return Become({min - other.min, current - other.current, max - other.max});
}

// A negative factor inverts the range, and min then wins: 1, 2, 3 times -1 ends as -1, -1, -3.
Clamper& Clamper::operator*=(float factor) { return Become({min * factor, current * factor, max * factor}); }

Clamper& Clamper::operator/=(float divisor) {
  return Become({min / divisor, current / divisor, max / divisor});
}

Clamper& Clamper::operator+=(float value) { return Become({min, current + value, max}); }

Clamper& Clamper::operator-=(float value) { return *this += -value; }

}  // namespace Qavo
