#pragma once

#include "core/extract.h"
#include "core/references/reference.h"

// Helpers for `Serialize` and `Deserealize`, of design records and player records alike.
namespace Qavo {

// Enumerations are stored as their numbers.
template <class Enum>
Json EnumNumber(Enum value) {
  return Json(static_cast<int64_t>(value));
}

template <class Enum>
Enum ExtractEnumNumber(const Json& dictionary, std::string_view key) {
  return static_cast<Enum>(Extract<int64_t>(dictionary, key));
}

// The dictionary of a nested record or collection; null when there is none.
template <class T>
Json SerializeNested(const Shared<T>& nested) {
  return nested ? nested->Serialize() : Json();
}

// Reads an entry into the nested record or collection, which is made when it is missing.
template <class T>
void ReadNested(Shared<T>& nested, const Json& dictionary, std::string_view key) {
  if (!nested) nested = std::make_shared<T>();
  nested->Deserealize(ExtractDictionary(dictionary, key));
}

}  // namespace Qavo
