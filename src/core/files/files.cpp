/*
 * Finds the entry for a kind of file or a collection, and loads, saves or sets aside the JSON file
 * behind it. Each entry remembers the text its file holds, so that an unchanged dictionary costs
 * no write, and a `stuck` flag that bars saves from replacing a damaged file. A save of several
 * files goes from BeginSave, which turns the dictionaries into text, through Step, which stages
 * one file a call, to Finish, which commits the set. Remembered texts change only once the outcome
 * of a commit is known.
 */
#include "core/files/files.h"

#include <algorithm>

#include "core/files/json_helper.h"
#include "core/formats/text_format.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings_store.h"

namespace Qavo {
namespace {

const Json kNoDictionary;

// Searches from the back, so the later of two entries with one key wins. The pointer goes into the
// vector and is lost when that grows.
template <class Key>
FileSettings* FindLast(std::vector<FileSettings>& entries, Key FileSettings::*field, Key key) {
  const auto found =
      std::find_if(entries.rbegin(), entries.rend(), [&](auto& entry) { return entry.*field == key; });
  return found == entries.rend() ? nullptr : &*found;
}

// Stages the entry's new text, unless its file already holds it: `text` is what was last read or written.
// The text goes into `text` once the batch is committed.
bool Stage(Disk::Batch& batch, FileSettings& entry, const std::string& basePath, std::string& staged) {
  entry.fullPath = basePath + "/" + entry.path;
  // Each save tries the move again, so an entry recovers once the damaged file can be renamed or
  // is gone.
  if (entry.stuck) entry.MoveAside("it could not be moved earlier");
  if (entry.stuck) return false;
  staged = JsonHelper::ToJSON(entry.dictionary);
  // An empty `text` means that what the file holds is not known, so it is written in any case.
  if (staged == entry.text && !entry.text.empty()) return true;
  return batch.Stage(entry.fullPath, staged);
}

bool IsOnDisk(const FileSettings* entry) { return entry && Disk::Exists(DataFolder::PathOf(entry->path)); }

// Goes to the disk on each call, replacing the dictionary that earlier callers may still refer to.
const Json& Read(FileSettings* entry) {
  if (!entry) return kNoDictionary;
  entry->Load(DataFolder::Path());
  return entry->dictionary;
}

void KeepMisshapenAside(FileSettings* entry, std::string_view reason = "its content has the wrong shape") {
  if (entry) entry->KeepAside(DataFolder::Path(), reason);
}

}  // namespace

// Only these three come from the content; the other fields are state of the run.
void FileSettings::Describe(Fields<FileSettings>& fields) {
  fields.Required("path", &FileSettings::path)
      .Optional("type", &FileSettings::type)
      .Optional("referenceType", &FileSettings::referenceType);
}

void FileSettings::Load(const std::string& basePath) {
  fullPath = basePath + "/" + path;
  if (!Disk::Exists(fullPath)) return Log::Error("File '{0}' is not found!", fullPath);
  std::optional<std::string> bytes = Disk::Read(fullPath);
  if (!bytes) return KeepAside(basePath, "it cannot be opened");
  // Kept before parsing; if the parse throws, KeepAside clears it again.
  text = std::move(*bytes);
  try {
    dictionary = JsonHelper::FromJSON(text);
  } catch (const JsonError& error) {
    KeepAside(basePath, error.what());
  }
}

// `text` changes only after the commit, so a failed save does not make the next one believe the
// file is up to date.
bool FileSettings::Save(const std::string& basePath) {
  Disk::Batch batch;
  std::string staged;
  if (!Stage(batch, *this, basePath, staged) || !batch.Commit()) return false;
  text = std::move(staged);
  return true;
}

// The path is set first because MoveAside works on `fullPath`.
void FileSettings::KeepAside(const std::string& basePath, std::string_view reason) {
  fullPath = basePath + "/" + path;
  dictionary = Json();
  text.clear();  // the next save writes the file anew
  MoveAside(reason);
}

void FileSettings::MoveAside(std::string_view reason) {
  // A file that no longer exists blocks nothing; otherwise the entry stays stuck exactly when the
  // renaming fails.
  stuck = Disk::Exists(fullPath);
  if (!stuck) return;
  const std::optional<std::string> aside = Disk::KeepAside(fullPath);
  stuck = !aside;
  if (aside)
    Log::Error("File '{}' is damaged ({}). It is kept as '{}'", fullPath, reason, *aside);
  else
    Log::Error("File '{}' is damaged ({}) and cannot be moved aside; no save replaces it", fullPath, reason);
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

// Changes memory only. The entry keeps the new dictionary even if the save that follows fails.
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
  // Runs all steps at once. The loop ends on success and on failure alike; Finish tells which it
  // was.
  const std::unique_ptr<SpreadSave> save = BeginSave(std::move(dictionaries));
  while (save->Step()) {
  }
  return save->Finish();
}

std::unique_ptr<SpreadSave> Files::BeginSave(std::vector<std::pair<ReferenceType, Json>> dictionaries) {
  // The constructor is private to SpreadSave and its friend Files, so std::make_unique cannot call
  // it.
  auto save = std::unique_ptr<SpreadSave>(new SpreadSave(DataFolder::JournalPath()));
  const std::string base = DataFolder::Path();
  for (auto& [type, dictionary] : dictionaries) {
    FileSettings* entry = Listed(type);
    if (!entry) continue;
    Fill(*entry, NameOf(type), std::move(dictionary));
    entry->fullPath = base + "/" + entry->path;
    if (entry->stuck) entry->MoveAside("it could not be moved earlier");
    // One stuck file fails the whole set: Step then stages nothing, and Finish commits nothing.
    save->failed |= entry->stuck;
    std::string text = JsonHelper::ToJSON(entry->dictionary);
    // Holds a pointer to the entry until Finish, so `settings` must not grow or shrink in between.
    if (text != entry->text || text.empty()) save->files.push_back({entry, entry->fullPath, std::move(text)});
  }
  // The settings store joins the same set, without an entry whose text would need updating.
  if (std::optional<std::string> settings = SettingsStore::Snapshot())
    save->files.push_back({nullptr, DataFolder::PathOf("settings.json"), std::move(*settings)});
  return save;
}

// With two files, the first two calls stage them, the third lists the set and still answers true,
// and the fourth answers false.
bool SpreadSave::Step() {
  if (failed || listed) return false;
  // The list is written only after every file is staged, and only once.
  if (next == files.size()) {
    listed = true;
    failed = !batch.List();
    return !failed;
  }
  const File& file = files[next++];
  failed = !batch.Stage(file.path, file.text);
  return !failed;
}

bool SpreadSave::Finish() {
  // Does whatever steps are left, so the caller may finish early.
  while (Step()) {
  }
  const bool committed = !failed && batch.Commit();
  // The store is told of failure as well as success.
  SettingsStore::Committed(committed);
  for (File& file : files) {
    // After a failed set a file may hold either text: the next save writes it whatever it holds.
    if (file.entry) file.entry->text = committed ? std::move(file.text) : std::string();
  }
  files.clear();
  return committed;
}

bool Files::Exists(ReferenceType type) { return IsOnDisk(Listed(type)); }

// A file the list lacks is reported only in debug; otherwise the answer is a quiet false.
bool Files::Exists(FileType type) { return IsOnDisk(debug ? Listed(type) : Find(type)); }

const Json& Files::GetFromFile(ReferenceType type) {
  FileSettings* entry = Find(type);
  if (!entry) Log::Fault("File ref type '{0}' does not exist! Add it to Files prefab!", type);
  return Read(entry);
}

const Json& Files::GetFromFile(FileType type) { return Read(Listed(type)); }

// Does nothing for a collection without an entry.
void Files::KeepAside(ReferenceType type, std::string_view reason) { KeepMisshapenAside(Find(type), reason); }

std::string Files::PathOf(ReferenceType type) {
  const FileSettings* entry = Find(type);
  return entry ? DataFolder::PathOf(entry->path) : "";
}

void Files::KeepAside(FileType type) { KeepMisshapenAside(Find(type)); }

void Files::Clear() {
  for (const FileSettings& entry : settings) Disk::Remove(DataFolder::PathOf(entry.path));
}

}  // namespace Qavo
