/*
 * Stores settings records as JSON files, one folder for each asset bundle type. Saving and loading
 * both build the file name through FileName, whose empty answer for a refused path stops them
 * before the disk is touched. Loading folds its failures into an empty text or a null dictionary,
 * with the reason in the log.
 */
#include "core/files/json_parcer.h"

#include "core/files/json_helper.h"
#include "core/formats/text_format.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Qavo {
namespace {

// Empty for a path that would leave the folder.
std::string FileName(AssetBundleType type, const std::string& path) {
  // Checked before the path is built into a file name, since the path comes from the caller.
  if (Disk::IsContainedPath(path))
    return DataFolder::PathOf(
        fmt::format("assetbundles/{}/json/{}/{}.json", type, ToLower(NameOf(type)), path));
  Log::Error("'{}' is not a valid name for a settings file", path);
  return "";
}

}  // namespace

void JsonParcer::Describe(Fields<JsonParcer>& fields) { fields.Optional("debug", &JsonParcer::debug); }

bool JsonParcer::SaveDictionary(const Json& dictionary, AssetBundleType type, const std::string& path) {
  const std::string text = dictionary.Dump();
  if (debug) Log::Info("JSON: {0}", text);
  return SaveTextToFile(text, type, path);
}

bool JsonParcer::SaveTextToFile(std::string_view text, AssetBundleType type, const std::string& path) const {
  const std::string fileName = FileName(type, path);
  if (debug) Log::Error("Try to save to file '{0}': '{1}'", path, fileName);
  // FileName has already logged the refusal.
  if (fileName.empty()) return false;
  // Settings written at every start are mostly what the file holds already; the disk is spared that.
  if (Disk::Exists(fileName) && Disk::Read(fileName) == text) return true;
  return Disk::Write(fileName, text);
}

Json JsonParcer::GetDictionary(AssetBundleType type, const std::string& path) {
  const std::string fileName = FileName(type, path);
  if (debug) Log::Error("Try to load from file '{0}': '{1}'", path, fileName);
  const std::string text = LoadTextFromFile(fileName);
  if (debug) Log::Error("Try to parse json: {0}", text);
  try {
    // An empty text skips the parser, so a missing file is not reported as damaged as well.
    if (!text.empty()) return JsonHelper::FromJSON(text);
  } catch (const JsonError& error) {
    // The damaged file stays in place, and a later save may replace it.
    Log::Error("File '{}' is damaged ({})", fileName, error.what());
  }
  return {};
}

std::string JsonParcer::LoadTextFromFile(const std::string& fileName) {
  if (fileName.empty()) return "";
  if (!Disk::Exists(fileName)) Log::Error("Try to load from file '{0}' - DOES NOT EXIST!", fileName);
  // A file that cannot be read gives the same answer as an empty one.
  return Disk::Read(fileName).value_or("");
}

}  // namespace Qavo
