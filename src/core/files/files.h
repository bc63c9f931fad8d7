#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/registry/static_behaviour.h"
#include "core/types/reference_type.h"
#include "engine/base/json.h"
#include "engine/platform/disk.h"

namespace Qavo {

// Files that are not a data collection. Profile is the single file of an earlier save layout.
NAMED_ENUM(FileType, None = 0, Profile = 1, Localization = 2);

// One JSON file, addressed by its kind or by the collection stored in it.
struct FileSettings {
  static void Describe(Fields<FileSettings>& fields);

  // A missing file logs an error and changes nothing. An unreadable one is kept aside and leaves `dictionary`
  // null.
  void Load(const std::string& basePath);
  // Replaces the file in one step, or logs an error and leaves it as it was.
  bool Save(const std::string& basePath);
  // Renames the file to a free "NAME.damaged[.N]", so that no later save overwrites it, and logs an error.
  void KeepAside(const std::string& basePath, std::string_view reason);
  // The renaming part of KeepAside, for a file at `fullPath` that could not be moved before; what is in
  // memory stays, to be saved once the file is out of the way.
  void MoveAside(std::string_view reason);

  std::string path;  // relative to the data folder
  FileType type = FileType::None;
  ReferenceType referenceType = ReferenceType::None;

  std::string text;      // of the last load or save: what the file holds
  std::string fullPath;  // of the last load or save
  Json dictionary;       // of the last load or save
  bool stuck = false;    // a damaged file that could not be moved aside: saves must not replace it
};

// One save of several files, with the settings store, written a file at a time so that no frame waits for
// them all; Finish puts the set in place at once. Dropped unfinished, it changes nothing.
class SpreadSave {
 public:
  // Writes the next new file beside its old one, and after the last the list of the set. False when nothing
  // is left, or a write failed.
  bool Step();
  // What PutIntoFiles answers.
  bool Finish();

 private:
  friend class Files;
  explicit SpreadSave(std::string journal) : batch(std::move(journal)) {}

  struct File {
    FileSettings* entry;  // null for the settings store
    std::string path, text;
  };

  Disk::Batch batch;
  std::vector<File> files;
  size_t next = 0;
  bool failed = false;
  bool listed = false;
};

// The player's files. Nothing here throws: failures are logged and reported.
class IFiles {
 public:
  static constexpr StaticType kKey = StaticType::Files;
  virtual ~IFiles() = default;

  virtual bool PutIntoFile(ReferenceType type, Json dictionary) = 0;
  virtual bool PutIntoFile(FileType type, Json dictionary) = 0;
  // Writes the files, and the settings store if it changed, as one set: a crash leaves all of them new or all
  // old. A file that already holds its dictionary is not written. False when the old files remain. A
  // collection that has no entry is reported and left out.
  virtual bool PutIntoFiles(std::vector<std::pair<ReferenceType, Json>> dictionaries) = 0;
  // The same, spread over frames by the caller. The entries must outlive it.
  virtual std::unique_ptr<SpreadSave> BeginSave(std::vector<std::pair<ReferenceType, Json>> dictionaries) = 0;

  virtual bool Exists(ReferenceType type) = 0;
  virtual bool Exists(FileType type) = 0;

  // The file's dictionary; for a missing file, what was last loaded or saved in this run. Null without
  // either, and for a damaged file, which is kept aside. The reference holds until the entry's next load or
  // save.
  virtual const Json& GetFromFile(ReferenceType type) = 0;
  virtual const Json& GetFromFile(FileType type) = 0;

  // For a file that parses but has the wrong shape, or holds values that cannot be read: `reason` says which.
  virtual void KeepAside(ReferenceType type, std::string_view reason) = 0;
  virtual void KeepAside(FileType type) = 0;
  // Where the collection's file is; empty when it has none.
  virtual std::string PathOf(ReferenceType type) = 0;
};

class Files : public StaticBehaviour, public IFiles {
 public:
  static void Describe(Fields<Files>& fields);
  StaticType ServiceKey() const override { return kKey; }

  bool PutIntoFile(ReferenceType type, Json dictionary) override;
  bool PutIntoFile(FileType type, Json dictionary) override;
  bool PutIntoFiles(std::vector<std::pair<ReferenceType, Json>> dictionaries) override;
  std::unique_ptr<SpreadSave> BeginSave(std::vector<std::pair<ReferenceType, Json>> dictionaries) override;
  bool Exists(ReferenceType type) override;
  bool Exists(FileType type) override;
  const Json& GetFromFile(ReferenceType type) override;
  const Json& GetFromFile(FileType type) override;
  void KeepAside(ReferenceType type, std::string_view reason) override;
  void KeepAside(FileType type) override;
  std::string PathOf(ReferenceType type) override;

  // Deletes the file of every entry.
  void Clear();

  std::vector<FileSettings> settings;  // of two entries with one kind or collection, the later counts
  bool debug = false;

 private:
  FileSettings* Find(ReferenceType type);
  FileSettings* Find(FileType type);
  FileSettings* Listed(ReferenceType type);
  FileSettings* Listed(FileType type);
  void Fill(FileSettings& entry, std::string_view kind, Json dictionary) const;
};

}  // namespace Qavo
