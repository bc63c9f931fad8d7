#pragma once

#include <string>
#include <string_view>

// Small values that outlive the run, kept in "settings.json" in the data folder. A key holds one kind of
// value; reading it as another kind gives the fallback. Changes reach the disk within a second, on Save() and
// on quit.
namespace Engine::SettingsStore {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

// Writes the file if anything changed. False when that failed; the changes are kept for the next try.
bool Save();
// Forgets what is in memory and reads the file again. A damaged file is set aside as "settings.json.damaged".
void Reload();

}  // namespace Engine::SettingsStore
