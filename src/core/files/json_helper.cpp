/*
 * Converts JSON to text and back, walks nested objects, and renders values as plain text.
 * GetString and TextOf call each other, so nested objects are written out at any depth.
 */
#include "core/files/json_helper.h"

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "engine/base/log.h"

namespace Qavo::JsonHelper {

std::string ToJSON(const Json& dictionary) { return dictionary.Dump(2); }

Json Deserealize(std::string_view json) { return Json::Parse(json); }

Json FromJSON(std::string_view json) {
  Json value = Deserealize(json);
  // A text such as "[1]" parses but is refused here, so callers can count on an object.
  if (!value.IsObject()) throw JsonError("the top level is not an object");
  return value;
}

const Json& GetByKeys(const Json& dictionary, const std::vector<std::string>& keys) {
  const Json* reached = &dictionary;
  std::string walked;
  for (const std::string& key : keys) {
    walked += key + " -> ";
    const Json* next = reached->Find(key);
    // The last key must lead to an object too: a number there ends the walk at its parent.
    if (!next || !next->IsObject()) {
      Log::Error("Key not found: '{0}'", walked);
      break;
    }
    reached = next;
  }
  return *reached;
}

std::string GetString(const Json& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary.Members()) text += key + ": " + TextOf(value) + "; ";
  return text;
}

// Lists and whole numbers fall through to Dump, so objects inside a list appear as JSON.
std::string TextOf(const Json& value) {
  if (value.IsNull()) return "";
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return ToText(value.AsBool());
  if (value.IsDouble()) return ToText(value.AsDouble());
  return value.IsObject() ? GetString(value) : value.Dump();
}

}  // namespace Qavo::JsonHelper
