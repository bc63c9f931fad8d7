#pragma once

#include <string>
#include <string_view>

#include "engine/platform/system_language.h"
#include "engine/prelude.h"

namespace Qavo {

// The key of a language in localization files: "EN", "PT-EU"..., or else its name in lower case.
std::string ToSmall(SystemLanguage language);
// The reverse. Names match in any case, codes exactly; any other text gives the first language.
SystemLanguage ToLanguage(std::string_view code);

}  // namespace Qavo
