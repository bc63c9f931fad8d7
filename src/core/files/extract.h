#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/formats/text_format.h"
#include "engine/base/json.h"

// Strict reading of JSON dictionaries. An absent dictionary (anything but an object) or a value of another
// kind logs an error, a missing key a warning, and the answer is then the type's default. A stored null gives
// it silently.
// A whole number that does not fit the type, and a number that is not finite, count as of another kind.
namespace Qavo {

// Checks what is read from one of the player's files, for as long as it lives on this thread. A value that
// cannot be read as its field's type, a null where a number or a flag belongs included, is noted with its
// record and field instead of being logged, and the field takes its default as ever. The reader of the file
// then keeps the file aside and logs what was found. Checks nest; the innermost one notes.
class ReadingCheck {
 public:
  struct Fault {
    std::string record;  // empty for a field of the file's own
    std::string field;
    std::string problem;
  };

  // `file` names the file in messages.
  explicit ReadingCheck(std::string file);
  ~ReadingCheck();
  ReadingCheck(const ReadingCheck&) = delete;
  ReadingCheck& operator=(const ReadingCheck&) = delete;

  // Null outside any check.
  static ReadingCheck* Current();
  // Reads that are not of the file, such as design data, while a check is open.
  class Outside {
   public:
    Outside();
    ~Outside();
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;

   private:
    ReadingCheck* paused;
  };

  // Names the record whose fields are read next; empty for the file's own fields.
  void Record(std::string name) {
    record = std::move(name);
    ++recordNumber;
  }
  void Note(std::string_view field, std::string problem);

  const std::string& File() const { return file; }
  // The first few faults: a damaged file may hold millions, and the rest are only counted.
  const std::vector<Fault>& Faults() const { return faults; }
  size_t FaultCount() const { return faultCount; }
  // "record 'gold', field 'value': text where a number belongs; ...; and 7 more, in 5 records in all"
  std::string Describe() const;
  // "File 'F', record 'R', field 'K'" for messages about one value.
  std::string Where(std::string_view field) const;

 private:
  static constexpr size_t kMostKept = 3;

  std::string file;
  std::string record;
  size_t recordNumber = 0;  // counts the records named
  std::vector<Fault> faults;
  size_t faultCount = 0;
  size_t faultyRecords = 0;
  size_t lastFaulty = 0;  // the number of the record of the last fault
  ReadingCheck* outer;
};

// Null when there is none. The reference lives as long as `dictionary`.
const Json& ExtractDictionary(const Json& dictionary, std::string_view key);
const Json& ExtractList(const Json& dictionary, std::string_view key);

// T is bool, int, int64_t (whole numbers only), float, double (only numbers with a fraction or exponent),
// std::string, or an enumeration stored as a member's name in any case.
template <class T>
  requires(!std::is_enum_v<T>)
T Extract(const Json& dictionary, std::string_view key);

template <class T>
  requires std::is_enum_v<T>
T Extract(const Json& dictionary, std::string_view key) {
  return ParseEnumIgnoringCase<T>(Extract<std::string>(dictionary, key)).value_or(T{});
}

// An enumeration stored as its number. One that names no member of `members` counts as of another kind, and
// gives 0.
int32_t ExtractMemberNumber(const Json& dictionary, std::string_view key, const EnumTable& members);

// Logs that a stored value was brought inside its bounds, naming the file, record and field when a check is
// open.
void ReportBrought(std::string_view key, double stored, double kept);

// For a stored value with bounds, such as a count or a level: one outside [low, high] is brought inside and
// logged. When high is below low, low wins. BringWithin does the same for a value already read.
template <class T>
  requires std::is_arithmetic_v<T>
T BringWithin(T stored, std::string_view key, T low, T high) {
  const T kept = std::clamp(stored, low, std::max(low, high));
  if (kept != stored) ReportBrought(key, static_cast<double>(stored), static_cast<double>(kept));
  return kept;
}

template <class T>
  requires std::is_arithmetic_v<T>
T ExtractWithin(const Json& dictionary, std::string_view key, T low, T high) {
  return BringWithin(Extract<T>(dictionary, key), key, low, high);
}

}  // namespace Qavo
