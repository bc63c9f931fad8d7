#pragma once

#include "core/data/data_values.h"
#include "core/references/lookup.h"

namespace Qavo::Crowd {

// The name that others see. All stock names read the same.
inline std::string PlayerNick() {
  const auto* login = GetData<DataString>(ReferenceType::Strings, "strings.login");
  return !login || login->value.find("Player") != std::string::npos ? "Player_0" : login->value;
}

}  // namespace Qavo::Crowd
