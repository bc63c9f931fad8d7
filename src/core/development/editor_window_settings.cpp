/*
 * Binds the settings of a design-data editor to content fields, and loads and saves the files it
 * works on. Dictionaries loads each entry of `files` and caches a map of pointers to them; Save
 * writes back what the entries then hold. `files` must not grow or shrink while the map is in use,
 * or its pointers dangle.
 */
#include "core/development/editor_window_settings.h"

#include "engine/content/fields.h"

namespace Qavo {

void FieldSettings::Describe(Fields<FieldSettings>& fields) {
  fields.Required("field", &FieldSettings::field)
      .Optional("size", &FieldSettings::size)
      .Optional("hint", &FieldSettings::hint)
      .Optional("fullInfo", &FieldSettings::fullInfo)
      .Optional("fieldType", &FieldSettings::fieldType);
}

void EditorWindowSettings::Describe(Fields<EditorWindowSettings>& described) {
  using Self = EditorWindowSettings;
  described.Optional("files", &Self::files)
      .Optional("type", &Self::type)
      .Optional("referenceId", &Self::referenceId)
      .Optional("resourcePath", &Self::resourcePath)
      .Optional("height", &Self::height)
      .Optional("width", &Self::width)
      .Optional("offset", &Self::offset)
      .Optional("startX", &Self::startX)
      .Optional("symbolSize", &Self::symbolSize)
      .Optional("fields", &Self::fields)
      .Optional("path", &Self::path)
      .Optional("title", &Self::title)
      .Optional("settings", &Self::settings)
      .Optional("keys", &Self::keys);
}

std::map<std::string, int> EditorWindowSettings::Sizes() const {
  std::map<std::string, int> sizes;
  for (const FieldSettings& column : settings) sizes[column.field] = column.size;
  return sizes;
}

const std::map<FileType, FileSettings*>& EditorWindowSettings::Dictionaries(const std::string& folder) {
  // The cached map is returned whatever `folder` says, so another folder needs Refresh first.
  if (dictionaries) return *dictionaries;
  dictionaries.emplace();
  for (FileSettings& file : files) {
    file.Load(folder);
    (*dictionaries)[file.type] = &file;
  }
  return *dictionaries;
}

bool EditorWindowSettings::Save(const std::string& folder) {
  bool saved = true;
  // A null dictionary was not loaded or could not be parsed, so it is not written. `&=` does not
  // stop at a failure: the later files are still tried.
  for (FileSettings& file : files)
    if (!file.dictionary.IsNull()) saved &= file.Save(folder);
  return saved;
}

}  // namespace Qavo
