/*
 * Reads typed values out of JSON dictionaries through one helper, Find, which checks the
 * dictionary, the key and the kind of the value in that order. The public functions pass it the
 * test for their kind and a format name for the log, and turn its null answer into a default.
 */
#include "core/extract.h"

#include <cstdint>

#include "engine/base/log.h"

namespace Qavo {
namespace {

// Returned by reference, so it has to outlive the call. It is not an object, so reading on from it
// logs the "Dictionary is null!" error and gives defaults again.
const Json kNull;

const char* KindName(const Json& value) {
  // Indexed by the number of the kind, so the order must follow that of Json's kinds.
  constexpr const char* kNames[] = {"null", "bool", "whole number", "double", "text", "list", "dictionary"};
  return kNames[static_cast<int>(value.GetKind())];
}

// The value under the key when it is of the kind that `is` accepts.
const Json* Find(const Json& dictionary, std::string_view key, bool (Json::*is)() const,
                 std::string_view format) {
  if (!dictionary.IsObject()) {
    Log::Error("Dictionary is null! '{0}'", key);
    return nullptr;
  }
  const Json* value = dictionary.Find(key);
  if (!value) {
    Log::Warning("Key was not found '{0}'", key);
    return nullptr;
  }
  if ((value->*is)()) return value;
  if (!value->IsNull())
    Log::Error("Can't convert '{0}' to format '{1}', it '{2}'", key, format, KindName(*value));
  return nullptr;
}

}  // namespace

const Json& ExtractDictionary(const Json& dictionary, std::string_view key) {
  const Json* value = Find(dictionary, key, &Json::IsObject, "dictionary");
  return value ? *value : kNull;
}

const Json& ExtractList(const Json& dictionary, std::string_view key) {
  const Json* value = Find(dictionary, key, &Json::IsArray, "list");
  return value ? *value : kNull;
}

template <class T>
  requires(!std::is_enum_v<T>)
T Extract(const Json& dictionary, std::string_view key) {
  if constexpr (std::is_same_v<T, bool>) {
    const Json* value = Find(dictionary, key, &Json::IsBool, "bool");
    return value && value->AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    const Json* value = Find(dictionary, key, &Json::IsInt, "whole number");
    return value ? static_cast<T>(value->AsInt()) : 0;
  } else if constexpr (std::is_floating_point_v<T>) {
    // A stored 5 is a whole number and gives an error and 0 here, while 5.5 is read.
    const Json* value = Find(dictionary, key, &Json::IsDouble, "double");
    return value ? static_cast<T>(value->AsDouble()) : 0;
  } else {
    const Json* value = Find(dictionary, key, &Json::IsString, "text");
    return value ? value->AsString() : "";
  }
}

// The template's body is visible in this file only, so other files can link just to the types
// listed here. The enumeration overload in the header relies on the std::string one.
template bool Extract<bool>(const Json&, std::string_view);
template int Extract<int>(const Json&, std::string_view);
template int64_t Extract<int64_t>(const Json&, std::string_view);
template float Extract<float>(const Json&, std::string_view);
template double Extract<double>(const Json&, std::string_view);
template std::string Extract<std::string>(const Json&, std::string_view);

}  // namespace Qavo
