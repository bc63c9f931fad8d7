/*
 * Finds the design record of the worn skin, with null at any gap on the way, and takes old numbers
 * out of the settings store.
 */
#include "games/hero/data/records.h"

#include "engine/platform/settings_store.h"

namespace Qavo::Hero {

ReferenceUnitHero* WornSkin() {
  const DataUnitHero* worn = Skins() ? Skins()->Current() : nullptr;
  return worn ? worn->Reference() : nullptr;
}

std::optional<int> TakeLegacyValue(std::string_view key) {
  const int value = SettingsStore::GetInt(key);
  if (value <= 0) return std::nullopt;
  SettingsStore::Delete(key);
  return value;
}

}  // namespace Qavo::Hero
