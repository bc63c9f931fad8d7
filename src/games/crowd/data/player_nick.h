#pragma once

#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "core/text_format.h"

namespace Qavo::Crowd {

inline constexpr std::string_view kStockNick = "Player_0";

// The name that others see. All stock names read the same.
inline std::string PlayerNick() {
  const auto* login = GetData<DataString>(ReferenceType::Strings, "strings.login");
  return !login || login->value.find("Player") != std::string::npos ? std::string(kStockNick) : login->value;
}

// A crowd's name as a screen shows it: the stock name in the player's language.
inline std::string ShownNick(const std::string& nick) {
  return nick == kStockNick ? Translate("strings.login.default") : nick;
}

}  // namespace Qavo::Crowd
