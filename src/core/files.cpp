/*
 * Keeps JSON dictionaries in files under a base folder, one FileSettings entry to a file, found by
 * collection type or by file type. A read looks up the entry and has Load parse the file into it;
 * a write puts the dictionary into the entry, stages its text in a Disk::Batch and commits. A file
 * that cannot be read or parsed is renamed out of the way, and while that fails the entry is stuck
 * and its file is not written over.
 */
#include "core/files.h"

#include <algorithm>

#include "core/json_helper.h"
#include "core/text_format.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Qavo {
namespace {

const Json kNoDictionary;

template <class Key>
FileSettings* FindLast(std::vector<FileSettings>& entries, Key FileSettings::*field, Key key) {
  // Searches from the back, so the later of two entries with the same key wins. The pointer leads
  // into `entries` and is void once that vector reallocates.
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [&](auto& entry) { return entry.*field == key; });
  return found == entries.rend() ? nullptr : &*found;
}

bool Stage(Disk::Batch& batch, FileSettings& entry, const std::string& basePath) {
  if (entry.stuck) entry.KeepAside(basePath, "it could not be moved earlier");
  entry.fullPath = basePath + "/" + entry.path;
  // The text is only staged here; the caller has to commit the batch.
  return !entry.stuck && batch.Stage(entry.fullPath, JsonHelper::ToJSON(entry.dictionary));
}

bool IsOnDisk(const FileSettings* entry) { return entry && Disk::Exists(DataFolder::PathOf(entry->path)); }

const Json& Read(FileSettings* entry) {
  if (!entry) return kNoDictionary;
  // Each call goes to the disk again and may replace the entry's dictionary, so a reference from
  // an earlier read can change under its holder.
  entry->Load(DataFolder::Path());
  return entry->dictionary;
}

void KeepMisshapenAside(FileSettings* entry) {
  if (entry) entry->KeepAside(DataFolder::Path(), "its content has the wrong shape");
}

}  // namespace

void FileSettings::Describe(Fields<FileSettings>& fields) {
  fields.Required("path", &FileSettings::path)
      .Optional("type", &FileSettings::type)
      .Optional("referenceType", &FileSettings::referenceType);
}

void FileSettings::Load(const std::string& basePath) {
  fullPath = basePath + "/" + path;
  if (!Disk::Exists(fullPath)) return Log::Error("File '{0}' is not found!", fullPath);
  std::optional<std::string> bytes = Disk::Read(fullPath);
  // Moved away although its content is unknown, so that a later save does not replace a file that
  // may still be good.
  if (!bytes) return KeepAside(basePath, "it cannot be opened");
  text = std::move(*bytes);
  try {
    dictionary = JsonHelper::FromJSON(text);
  } catch (const JsonError& error) {
    KeepAside(basePath, error.what());
  }
}

bool FileSettings::Save(const std::string& basePath) {
  Disk::Batch batch;
  return Stage(batch, *this, basePath) && batch.Commit();
}

void FileSettings::KeepAside(const std::string& basePath, std::string_view reason) {
  fullPath = basePath + "/" + path;
  dictionary = Json();
  stuck = Disk::Exists(fullPath);
  if (!stuck) return;
  std::string aside = fullPath + ".damaged";
  // The first copy of `a.json` becomes `a.json.damaged`, the next `a.json.damaged.2`, then
  // `a.json.damaged.3`, so no earlier copy is overwritten.
  for (int number = 2; Disk::Exists(aside); ++number) aside = fmt::format("{}.damaged.{}", fullPath, number);
  // After a failed rename `stuck` stays true, and Stage tries the move again before the next
  // write.
  stuck = !Disk::Rename(fullPath, aside);
  if (!stuck) Log::Error("File '{}' is damaged ({}). It is kept as '{}'", fullPath, reason, aside);
}

void Files::Describe(Fields<Files>& fields) {
  fields.Optional("settings", &Files::settings).Optional("debug", &Files::debug);
}

FileSettings* Files::Find(ReferenceType type) {
  return FindLast(settings, &FileSettings::referenceType, type);
}

FileSettings* Files::Find(FileType type) { return FindLast(settings, &FileSettings::type, type); }

FileSettings* Files::Listed(ReferenceType type) {
  FileSettings* entry = Find(type);
  // A collection without a file is never saved: that is the content's fault, not the player's.
  if (!entry) Log::Fault("File ref type '{0}' does not exist!", type);
  return entry;
}

FileSettings* Files::Listed(FileType type) {
  FileSettings* entry = Find(type);
  // As above: a file the list lacks is never saved.
  if (!entry) Log::Fault("File '{0}' does not exist!", type);
  return entry;
}

void Files::Fill(FileSettings& entry, std::string_view kind, Json dictionary) const {
  if (debug)
    Log::Info("Save {0} tp {1}", FormatString(kind, "color:cyan"),
              FormatString(DataFolder::PathOf(entry.path), "color:yellow"));
  entry.dictionary = std::move(dictionary);
}

bool Files::PutIntoFile(ReferenceType type, Json dictionary) {
  FileSettings* entry = Listed(type);
  if (entry) Fill(*entry, NameOf(type), std::move(dictionary));
  return entry && entry->Save(DataFolder::Path());
}

bool Files::PutIntoFile(FileType type, Json dictionary) {
  FileSettings* entry = Listed(type);
  if (entry) Fill(*entry, NameOf(type), std::move(dictionary));
  return entry && entry->Save(DataFolder::Path());
}

bool Files::PutIntoFiles(std::vector<std::pair<ReferenceType, Json>> dictionaries) {
  Disk::Batch batch;
  for (auto& [type, dictionary] : dictionaries) {
    FileSettings* entry = Listed(type);
    // An unlisted type is left out without failing the rest; Listed has already logged it.
    if (!entry) continue;
    Fill(*entry, NameOf(type), std::move(dictionary));
    // One failure returns before Commit, so none of the set is committed.
    if (!Stage(batch, *entry, DataFolder::Path())) return false;
  }
  // Reached with an empty list too: ProfileBase passes one when only the settings store has
  // changes.
  return batch.Commit();
}

bool Files::Exists(ReferenceType type) { return IsOnDisk(Listed(type)); }

// Outside debug an unlisted type is a silent no. ProfileBase asks this way for the old single-file
// profile and, on a no, loads the collections one by one.
bool Files::Exists(FileType type) { return IsOnDisk(debug ? Listed(type) : Find(type)); }

const Json& Files::GetFromFile(ReferenceType type) {
  FileSettings* entry = Find(type);
  if (!entry) Log::Fault("File ref type '{0}' does not exist! Add it to Files prefab!", type);
  return Read(entry);
}

const Json& Files::GetFromFile(FileType type) { return Read(Listed(type)); }

void Files::KeepAside(ReferenceType type) { KeepMisshapenAside(Find(type)); }

void Files::KeepAside(FileType type) { KeepMisshapenAside(Find(type)); }

void Files::Clear() {
  // Copies set aside as `.damaged` are not in the list, so they stay on the disk.
  for (const FileSettings& entry : settings) Disk::Remove(DataFolder::PathOf(entry.path));
}

}  // namespace Qavo
