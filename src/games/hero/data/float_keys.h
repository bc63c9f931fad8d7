#pragma once

#include "engine/prelude.h"

namespace Qavo::Hero {

// A number that has one name in content and in the dictionary form.
template <class Record>
struct FloatKey {
  std::string_view key;
  float Record::*member;
};

}  // namespace Qavo::Hero
