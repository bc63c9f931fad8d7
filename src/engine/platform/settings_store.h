#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Small values that outlive the run, kept in "settings.json" in the data folder. A key holds one kind of
// value; reading it as another kind gives the fallback (a whole number reads as a float) and logs once.
// Changes reach the disk within a second, on Save() and on quit, or, while they are kept with other files, in
// those files' saves.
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

// Writes the file if anything changed (see SetKeptWith). False when that failed; the changes are kept for the
// next try.
bool Save();
// Forgets what is in memory and reads the file again. A file that cannot be read (a folder or a pipe in its
// place, no permission, bad JSON) is set aside as "settings.json.damaged", and so is one with a value the
// store cannot hold; the values that can be read are kept.
void Reload();

// A text from the store of a data folder that another process holds, read from its file without taking the
// folder: empty when it is not there or not text.
std::string PeekString(const std::string& folder, std::string_view key);

bool HasChanges();
// Has the changes written with a set of other files, so that both come from one moment. Snapshot gives the
// file's text when anything changed; Committed tells whether the set with that text went through, and the
// store is clean afterwards unless it changed again since.
std::optional<std::string> Snapshot();
void Committed(bool committed);
// While one is set, Save() with changes calls it instead of writing the file alone; it should Stage, and
// answer false when it cannot save, so that the store writes the file itself. Null for none.
void SetKeptWith(std::function<bool()> saver);

}  // namespace Engine::SettingsStore
