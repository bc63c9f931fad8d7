#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/text_format.h"
#include "engine/base/json.h"

// Strict reading of JSON dictionaries. An absent dictionary (anything but an object) or a value of another
// kind logs an error, a missing key a warning, and the answer is then the type's default. A stored null gives
// it silently.
namespace Qavo {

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

}  // namespace Qavo
