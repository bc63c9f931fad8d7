#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files/files.h"

namespace Qavo {

NAMED_ENUM(FieldType, None = 0, Requirement = 1, Vector = 2, Price = 3, Sprite = 4, Collection = 5, Label = 6,
           Grades = 7, Prefab = 8);

// One column of a design-data editor.
struct FieldSettings {
  static void Describe(Fields<FieldSettings>& fields);

  std::string field;
  int size = 0;
  std::string hint;
  bool fullInfo = true;
  FieldType fieldType = FieldType::None;
};

// A data asset for tools: which collection a design-data editor shows, how, and from which files. No game
// reads it.
class EditorWindowSettings : public SharedObject {
 public:
  static void Describe(Fields<EditorWindowSettings>& described);

  // By field name.
  std::map<std::string, int> Sizes() const;

  // The files by kind, loaded from `folder` at the first call and again after Refresh.
  const std::map<FileType, FileSettings*>& Dictionaries(const std::string& folder);
  void Refresh() { dictionaries.reset(); }
  // Writes the files that have been loaded.
  bool Save(const std::string& folder);

  std::vector<FileSettings> files;
  ReferenceType type = ReferenceType::None;
  std::string referenceId;
  std::string resourcePath = "SystemInstantiator/ReferencesContainer";
  int height = 32;
  int width = 256;
  int offset = 8;
  int startX = 16;
  int symbolSize = 4;
  std::vector<std::string> fields;
  std::string path = "EditorWindowSettings/units";
  std::string title = "Units";
  std::vector<FieldSettings> settings;
  std::vector<std::string> keys{"items"};

 private:
  std::optional<std::map<FileType, FileSettings*>> dictionaries;
};

}  // namespace Qavo
