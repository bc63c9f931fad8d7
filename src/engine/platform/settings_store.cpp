#include "engine/platform/settings_store.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Engine::SettingsStore {
namespace {

using Setting = std::variant<int, float, std::string>;

std::map<std::string, Setting, std::less<>> settings;
bool changed = false;

std::string FilePath() { return DataFolder::PathOf("settings.json"); }

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = settings.find(key);
  const T* value = entry == settings.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Setting& value) {
  const auto [entry, added] = settings.try_emplace(std::string(key), value);
  changed |= added || entry->second != value;
  entry->second = value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) return Log::Error("The setting '{}' cannot be {}", key, value);
  Set(key, value);
}

bool Has(std::string_view key) { return settings.contains(key); }
void Delete(std::string_view key) { changed |= settings.erase(std::string(key)) > 0; }

void DeleteAll() {
  changed |= !settings.empty();
  settings.clear();
}

bool Save() {
  if (!changed) return true;
  nlohmann::json file = nlohmann::json::object();
  for (const auto& [key, setting] : settings) {
    file[key] = std::visit([](const auto& value) { return nlohmann::json(value); }, setting);
  }
  changed =
      !Disk::Write(FilePath(), file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  return !changed;
}

void Reload() {
  settings.clear();
  changed = false;
  const std::optional<std::string> text = DataFolder::Exists() ? Disk::Read(FilePath()) : std::nullopt;
  if (!text) return;
  const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
  if (!file.is_object()) {
    Log::Error("'{}' is damaged; starting with the default settings", FilePath());
    Disk::Rename(FilePath(), FilePath() + ".damaged");
    return;
  }
  for (const auto& [key, value] : file.items()) {
    if (value.is_number_integer()) settings[key] = value.get<int>();
    if (value.is_number_float()) settings[key] = value.get<float>();
    if (value.is_string()) settings[key] = value.get<std::string>();
  }
}

}  // namespace Engine::SettingsStore
