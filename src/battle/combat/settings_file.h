#pragma once

#include <functional>
#include <map>

#include "core/files/json_parcer.h"
#include "core/settings/settings.h"

namespace Qavo {

// Settings as the weapon and pick-up files hold them: {"list": [{"settingName": 3, "value": {"min": ...}}]}.
Json SettingsToFile(const Shared<Settings>& settings);
// Null unless `list` is an array of such entries.
Shared<Settings> SettingsFromList(const Json& list);

// Design records kept one to a settings file of their name (weapons, pick-ups), read at their first lookup
// and kept by name. `T` has a `name`, its `settings` and the file's Serialize and Deserealize.
template <class T>
class SettingsFiles {
 public:
  // `records` are the template's, and those read from files are added to them.
  SettingsFiles(AssetBundleType kind, std::vector<Shared<T>>& records) : kind(kind), records(records) {}

  // Writes each of the template's records to the file of its name.
  void WriteAll() const {
    auto* files = Instance<IJsonParcer>();
    if (!files) return;
    for (const Shared<T>& record : records)
      if (record) files->SaveData(*record, kind, record->name);
  }

  // The record kept under the name, or else the one its file holds, once `read` has seen it. Null for a
  // missing or damaged file, which is looked for again at the next lookup.
  Shared<T> Find(const std::string& name, const std::function<void(T&)>& read = {}) {
    if (const auto known = byName.find(name); known != byName.end()) return known->second;
    auto* files = Instance<IJsonParcer>();
    const Shared<T> record = files ? files->GetData<T>(kind, name) : nullptr;
    if (!record || !record->settings) return nullptr;
    if (read) read(*record);
    records.push_back(record);
    return byName[name] = record;
  }
  bool Knows(const std::string& name) const { return byName.contains(name); }

 private:
  AssetBundleType kind;
  std::vector<Shared<T>>& records;
  std::map<std::string, Shared<T>> byName;
};

}  // namespace Qavo
