/*
 * Holds the settings in a sorted map in memory and turns them into JSON text and back. Reload
 * replaces the map with what the file holds; the setters and deletions alter it and, through
 * Change, raise a dirty flag and a version number. Save clears the flag by writing the file
 * itself, or leaves the work to the keeper, for whose saves Snapshot and Committed compare
 * versions.
 */
#include "engine/platform/settings_store.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <variant>

#include "engine/base/excerpt.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Engine::SettingsStore {
namespace {

using Setting = std::variant<int, float, std::string>;

std::map<std::string, Setting, std::less<>> settings;
std::set<std::string, std::less<>> misread;  // keys already reported as read with the wrong kind
bool changed = false;
int version = 0;    // of the content in memory, counting changes
// It is -1 while no set is being saved; versions start at 0 and only grow, so that matches none.
int snapshot = -1;  // the version that the set being saved holds
std::function<bool()> keeper;

std::string FilePath() { return DataFolder::PathOf("settings.json"); }

void Change() {
  changed = true;
  ++version;
}

const char* KindName(const Setting& value) {
  constexpr const char* kNames[] = {"a whole number", "a number", "text"};
  return kNames[value.index()];
}

// Before anything replaces it. A folder moves aside like a file.
void KeepAside(std::string_view reason) {
  // Only a successful move counts as a change: it leaves no settings file behind, so the next save
  // must write one even if nothing is set.
  if (const std::optional<std::string> aside = Disk::KeepAside(FilePath())) {
    Log::Error("'{}' is damaged ({}). It is kept as '{}'", FilePath(), reason, *aside);
    Change();  // what could be read is written anew
  } else {
    Log::Error("'{}' is damaged ({}) and cannot be moved aside", FilePath(), reason);
  }
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = settings.find(key);
  if (entry == settings.end()) return fallback;
  if (const T* value = std::get_if<T>(&entry->second)) return *value;
  if constexpr (std::is_same_v<T, float>) {
    // A 3 in the file loads as an int, and a float read of it gives 3.0. An int read of 2.5 has no
    // such way and gets the fallback.
    if (const int* whole = std::get_if<int>(&entry->second)) return static_cast<float>(*whole);
  }
  if (misread.insert(std::string(key)).second)
    Log::Error("The setting '{}' in '{}' holds {} where {} belongs", key, FilePath(), KindName(entry->second),
               KindName(Setting(fallback)));
  return fallback;
}

void Set(std::string_view key, const Setting& value) {
  const auto [entry, added] = settings.try_emplace(std::string(key), value);
  // Compared before the assignment below, so setting the same value again causes no write. A
  // variant's comparison includes the kind: an int 1 over a float 1.0 is a change.
  if (added || entry->second != value) Change();
  entry->second = value;
}

// Unsigned numbers are compared as such: a huge one read as signed would wrap into range.
bool FitsAnInt(const nlohmann::json& value) {
  return value.is_number_unsigned() ? std::in_range<int>(value.get<uint64_t>())
                                    : std::in_range<int>(value.get<int64_t>());
}

// What a value that the store cannot hold is, for the log: never the value itself, which may be of any size.
const char* Unreadable(const nlohmann::json& value) {
  if (value.is_number_integer()) return "a whole number too large for it";
  if (value.is_number()) return "a number too large for it";
  if (value.is_boolean()) return "a flag";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "a dictionary";
  return "nothing";
}

// Nesting beyond this is refused before the value is built, since quoting or dropping such a value could
// recurse as deep; the store itself holds nothing nested.
constexpr int kMostNesting = 64;
struct TooDeep {};

struct Parsed {
  nlohmann::json file;
  const char* problem = nullptr;  // null for a dictionary
};

Parsed Parse(std::string_view text) {
  const auto shallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMostNesting) throw TooDeep();
    return true;
  };
  try {
    // The last argument makes bad JSON come back as a discarded value instead of an exception.
    // What the callback throws still passes through, which ends the parse early.
    nlohmann::json file = nlohmann::json::parse(text, shallow, false);
    if (file.is_discarded()) return {{}, "it is not JSON"};
    if (!file.is_object()) return {{}, "it is not a dictionary"};
    return {std::move(file)};
  } catch (const TooDeep&) {
    return {{}, "it is nested too deeply"};
  }
}

std::string Text() {
  nlohmann::json file = nlohmann::json::object();
  for (const auto& [key, setting] : settings) {
    file[key] = std::visit([](const auto& value) { return nlohmann::json(value); }, setting);
  }
  // Text that is not valid UTF-8 would make dump throw; with replace, a substitute character is
  // written for the bad bytes.
  return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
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
  // JSON has no infinity or NaN: dump would write null, which Reload cannot take back.
  if (!std::isfinite(value)) return Log::Error("The setting '{}' cannot be {}", key, value);
  Set(key, value);
}

bool Has(std::string_view key) { return settings.contains(key); }
void Delete(std::string_view key) {
  if (settings.erase(std::string(key)) > 0) Change();
}

void DeleteAll() {
  if (!settings.empty()) Change();
  settings.clear();
}

bool Save() {
  if (!changed) return true;
  // When the keeper answers true, the flag still decides the result: Committed is what clears it
  // there, so a set that has not gone through yet reports false. When it answers false, the file
  // is written below.
  if (keeper && keeper()) return !changed;
  changed = !Disk::Write(FilePath(), Text());
  return !changed;
}

bool HasChanges() { return changed; }

std::optional<std::string> Snapshot() {
  if (!changed) return std::nullopt;
  snapshot = version;
  return Text();
}

void Committed(bool committed) {
  // If a snapshot is taken at version 4 and another change makes it 5, the commit covers only
  // version 4 and the flag stays up for the next save. A Reload in between resets the snapshot,
  // and the commit then changes nothing.
  if (committed && snapshot == version) changed = false;
  snapshot = -1;
}

void SetKeptWith(std::function<bool()> saver) { keeper = std::move(saver); }

void Reload() {
  settings.clear();
  misread.clear();
  changed = false;
  snapshot = -1;
  if (!DataFolder::Exists() || !Disk::Exists(FilePath())) return;
  const std::optional<std::string> text = Disk::Read(FilePath());
  if (!text) return KeepAside("it cannot be read");
  const Parsed parsed = Parse(*text);
  if (parsed.problem) return KeepAside(parsed.problem);
  constexpr int kMostNamed = 5;
  std::string unreadable;
  int unreadableCount = 0;
  for (const auto& [key, value] : parsed.file.items()) {
    if (value.is_number_integer() && FitsAnInt(value)) {
      settings[key] = value.get<int>();
    } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
      settings[key] = value.get<float>();
    } else if (value.is_string()) {
      settings[key] = value.get<std::string>();
    } else if (++unreadableCount <= kMostNamed) {
      unreadable +=
          fmt::format("{}'{}' holds {}", unreadable.empty() ? "" : "; ", Excerpt(key), Unreadable(value));
    }
  }
  // Counting goes on past the fifth, so seven bad values log five by name and then "and 2 more".
  if (unreadableCount > kMostNamed) unreadable += fmt::format("; and {} more", unreadableCount - kMostNamed);
  // The good values are already in memory, and moving the file marks a change, so the next save
  // puts them in a new file.
  if (!unreadable.empty()) KeepAside(unreadable);
}

// Works from the file alone: it neither touches the settings in memory nor moves a damaged file
// aside.
std::string PeekString(const std::string& folder, std::string_view key) {
  const std::optional<std::string> text = Disk::Read(folder + "/settings.json");
  if (!text) return "";
  const Parsed parsed = Parse(*text);
  if (parsed.problem) return "";
  const auto value = parsed.file.find(key);
  return value != parsed.file.end() && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace Engine::SettingsStore
