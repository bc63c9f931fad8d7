/*
 * Typed values are read out of a JSON dictionary by key, and the type's default is the answer when
 * the key is missing or the value does not suit. The extractors look the value up, test its kind
 * and range, and pass a misfit to Refuse. That notes it in the thread's innermost ReadingCheck or,
 * with none open, logs it. Open checks form a stack linked through `current` and `outer`, so they
 * must end on their own thread, the last one opened first.
 */
#include "core/files/extract.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/formats/number_format.h"
#include "engine/base/log.h"

namespace Qavo {
namespace {

thread_local ReadingCheck* current = nullptr;

// Returned by reference, so it has to outlive every caller.
const Json kNull;

// Indexed by the kind's number: the names must stand in the order of the Json kinds.
const char* KindName(const Json& value) {
  constexpr const char* kNames[] = {"null", "bool", "whole number", "double", "text", "list", "dictionary"};
  return kNames[static_cast<int>(value.GetKind())];
}

// The value under the key, or null with the message for a missing dictionary or key.
const Json* Lookup(const Json& dictionary, std::string_view key) {
  // Both failures here go to the log even while a check is open; they do not count as its faults.
  if (!dictionary.IsObject()) {
    Log::Error("Dictionary is null! '{0}'", key);
    return nullptr;
  }
  const Json* value = dictionary.Find(key);
  if (!value) Log::Warning("Key was not found '{0}'", key);
  return value;
}

// A value that cannot be read as the field's type. A null stands for no text, list or dictionary, as the
// game itself writes it; where a number or a flag belongs it is a fault.
void Refuse(std::string_view key, const Json& value, std::string_view format, std::string_view why = {}) {
  // The comparison is by wording, so callers must pass exactly these names.
  if (value.IsNull() && (format == "text" || format == "list" || format == "dictionary")) return;
  const std::string problem =
      why.empty() ? fmt::format("{} where {} belongs", KindName(value), format) : std::string(why);
  if (current) return current->Note(key, problem);
  // Without a check, a null where a number or a flag belongs gives the default silently.
  if (!value.IsNull()) Log::Error("Can't convert '{0}' to format '{1}': {2}", key, format, problem);
}

template <class T>
T Whole(const Json& value, std::string_view key) {
  if (!value.IsInt()) {
    Refuse(key, value, "whole number");
    return 0;
  }
  const int64_t whole = value.AsInt();
  // Compared in 64 bits before the cast, which would otherwise change the value: 3000000000 read
  // as int32_t exceeds 2147483647, so it is refused and gives 0.
  if (whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max())
    return static_cast<T>(whole);
  Refuse(key, value, "whole number", fmt::format("{} does not fit its whole number", whole));
  return 0;
}

template <class T>
T Real(const Json& value, std::string_view key) {
  if (!value.IsDouble()) {
    Refuse(key, value, "double");
    return 0;
  }
  const double real = value.AsDouble();
  // 1e39 is finite but above the largest float, about 3.4e38, so as a float it is refused; as a
  // double it passes.
  if (std::isfinite(real) && std::abs(real) <= static_cast<double>(std::numeric_limits<T>::max()))
    return static_cast<T>(real);
  Refuse(key, value, "double", fmt::format("{} is not a finite number that fits", real));
  return 0;
}

}  // namespace

// `outer` takes the enclosing check before `current` is replaced. In the initializers `file` in
// brackets is the parameter.
ReadingCheck::ReadingCheck(std::string file) : file(std::move(file)), outer(current) { current = this; }

ReadingCheck::~ReadingCheck() { current = outer; }

ReadingCheck* ReadingCheck::Current() { return current; }

// With `current` null, misfits are logged again instead of being noted against the file; the
// destructor resumes the paused check.
ReadingCheck::Outside::Outside() : paused(std::exchange(current, nullptr)) {}

ReadingCheck::Outside::~Outside() { current = paused; }

void ReadingCheck::Note(std::string_view field, std::string problem) {
  // Counts a record once, at its first fault, so it must run before `lastFaulty` is updated. Two
  // faults in record 4 and one in record 6 make two faulty records. Faults in the file's own
  // fields count for no record.
  if (!record.empty() && (faultCount == 0 || lastFaulty != recordNumber)) ++faultyRecords;
  lastFaulty = recordNumber;
  // The count rises for every fault, but the fourth and later ones are not kept.
  if (++faultCount <= kMostKept) faults.push_back({record, std::string(field), std::move(problem)});
}

std::string ReadingCheck::Describe() const {
  std::string text;
  for (const Fault& fault : faults) {
    if (!text.empty()) text += "; ";
    if (!fault.record.empty()) text += fmt::format("record '{}', ", fault.record);
    text += fmt::format("field '{}': {}", fault.field, fault.problem);
  }
  // With ten faults and three kept this says "7 more"; the record count covers the listed ones
  // too.
  if (faultCount > faults.size())
    text += fmt::format("; and {} more, in {} records in all", faultCount - faults.size(), faultyRecords);
  return text;
}

std::string ReadingCheck::Where(std::string_view field) const {
  return record.empty() ? fmt::format("File '{}', field '{}'", file, field)
                        : fmt::format("File '{}', record '{}', field '{}'", file, record, field);
}

// Only logs: a value brought inside its bounds is no fault of the check.
void ReportBrought(std::string_view key, double stored, double kept) {
  const std::string where = current ? current->Where(key) : fmt::format("Field '{}'", key);
  Log::Warning("{} held {}, outside its bounds; it is now {}", where, stored, kept);
}

const Json& ExtractDictionary(const Json& dictionary, std::string_view key) {
  const Json* value = Lookup(dictionary, key);
  if (value && value->IsObject()) return *value;
  if (value) Refuse(key, *value, "dictionary");
  return kNull;
}

const Json& ExtractList(const Json& dictionary, std::string_view key) {
  const Json* value = Lookup(dictionary, key);
  if (value && value->IsArray()) return *value;
  if (value) Refuse(key, *value, "list");
  return kNull;
}

int32_t ExtractMemberNumber(const Json& dictionary, std::string_view key, const EnumTable& members) {
  const Json* value = Lookup(dictionary, key);
  if (!value) return 0;
  const int32_t number = Whole<int32_t>(*value, key);
  // Whole gives 0 both for a stored 0 and for a refusal; comparing with the stored value tells
  // them apart. 5000000000 gives 0, differs, and is not refused a second time.
  const bool whole = value->IsInt() && value->AsInt() == number;  // else refused already
  const auto named = [number](const EnumTable::Member& member) { return member.value == number; };
  if (!whole || std::ranges::any_of(members.members, named)) return number;
  Refuse(key, *value, "whole number", fmt::format("{} is none of its enumeration's values", number));
  return 0;
}

template <class T>
  requires(!std::is_enum_v<T>)
T Extract(const Json& dictionary, std::string_view key) {
  const Json* value = Lookup(dictionary, key);
  if (!value) return T{};
  // Tested before the integral branch, because bool is an integral type too.
  if constexpr (std::is_same_v<T, bool>) {
    if (value->IsBool()) return value->AsBool();
    Refuse(key, *value, "bool");
    return false;
  } else if constexpr (std::is_integral_v<T>) {
    return Whole<T>(*value, key);
  } else if constexpr (std::is_floating_point_v<T>) {
    return Real<T>(*value, key);
  } else {
    if (value->IsString()) return value->AsString();
    Refuse(key, *value, "text");
    return "";
  }
}

// The template's body is visible only here, so a type without a line below fails to link.
// Enumerations go through the std::string one.
template bool Extract<bool>(const Json&, std::string_view);
template int Extract<int>(const Json&, std::string_view);
template int64_t Extract<int64_t>(const Json&, std::string_view);
template float Extract<float>(const Json&, std::string_view);
template double Extract<double>(const Json&, std::string_view);
template std::string Extract<std::string>(const Json&, std::string_view);

}  // namespace Qavo
