#pragma once

#include "core/extract.h"
#include "engine/prelude.h"

namespace Qavo::Hero {

// A number that has one name in content and in the dictionary form.
template <class Record>
struct FloatKey {
  std::string_view key;
  float Record::*member;
};

template <class Record, class Keys>
Json WriteFloats(Json dictionary, const Record& record, const Keys& keys) {
  for (const auto& [key, member] : keys) dictionary.Set(key, static_cast<double>(record.*member));
  return dictionary;
}

template <class Record, class Keys>
void ReadFloats(const Json& dictionary, Record& record, const Keys& keys) {
  for (const auto& [key, member] : keys) record.*member = Extract<float>(dictionary, key);
}

}  // namespace Qavo::Hero
