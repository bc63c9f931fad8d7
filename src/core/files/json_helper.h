#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/prelude.h"

namespace Qavo::JsonHelper {

// Indented by two blanks, members in insertion order, doubles always with a point or an exponent.
std::string ToJSON(const Json& dictionary);
// Throws JsonError unless the text is one JSON object.
Json FromJSON(std::string_view json);
// Any JSON value. Throws JsonError.
Json Deserealize(std::string_view json);

// Walks nested objects. At a missing key it logs an error and returns the object reached so far.
const Json& GetByKeys(const Json& dictionary, const std::vector<std::string>& keys);
// One line for logs: "a: 1; b: text; ".
std::string GetString(const Json& dictionary);
// A value as plain text: no quotes around a string, "True" and "False", nothing for null.
std::string TextOf(const Json& value);

}  // namespace Qavo::JsonHelper
