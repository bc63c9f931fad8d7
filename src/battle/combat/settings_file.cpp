/*
 * Converts settings to JSON and back; a null input gives an empty list, while one malformed entry
 * on reading rejects the whole list.
 */
#include "battle/combat/settings_file.h"

namespace Qavo {

Json SettingsToFile(const Shared<Settings>& settings) {
  Json list = Json::Array();
  if (settings) {
    for (const Shared<Setting>& setting : settings->items)
      list.Push(Json::Object(
          {{"settingName", static_cast<int>(setting->settingName)}, {"value", setting->value.Serialize()}}));
  }
  return Json::Object({{"list", std::move(list)}});
}

Shared<Settings> SettingsFromList(const Json& list) {
  if (!list.IsArray()) return nullptr;
  auto settings = std::make_shared<Settings>();
  for (const Json& entry : list.Items()) {
    const Json& value = entry["value"];
    // Returning null lets SettingsFiles::Find treat the file as damaged and not keep a half-read
    // record.
    if (!entry["settingName"].IsInt() || !value.IsObject()) return nullptr;
    const auto name = static_cast<SettingName>(entry["settingName"].AsInt());
    const auto number = [&](const char* key) {
      return static_cast<float>(std::clamp(value[key].AsDouble(), -1e9, 1e9));
    };
    // The first entry of a repeated name wins. Numbers are clamped before the cast to float, so
    // 1e12 becomes 1e9.
    if (!settings->Contains(name)) settings->Set(name, {number("min"), number("current"), number("max")});
  }
  return settings;
}

}  // namespace Qavo
