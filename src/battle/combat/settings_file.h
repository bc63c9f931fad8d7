#pragma once

#include "core/settings.h"

namespace Qavo {

// Settings as the weapon and pick-up files hold them: {"list": [{"settingName": 3, "value": {"min": ...}}]}.
Json SettingsToFile(const Shared<Settings>& settings);
// Null unless `list` is an array of such entries.
Shared<Settings> SettingsFromList(const Json& list);

}  // namespace Qavo
