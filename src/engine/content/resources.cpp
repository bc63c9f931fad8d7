/*
 * Keeps one process-wide store that maps tidy paths to files in the mounted sources and caches
 * what is loaded from them. Mounting lists a source's files into the index; reads then go through
 * that index, and assets and templates are built on first request and shared afterwards. File
 * assets go through a loader function, while data assets are created from the "class" in their
 * JSON. Forget empties the caches but keeps the mounts.
 */
#include "engine/content/resources.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/base/log.h"
#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"

namespace Engine {
namespace {

struct Mounted {
  Shared<ResourceSource> source;
  std::string folder;  // empty, or ending in '/'
};

// The source is a bare pointer kept alive by its entry in `mounts`, so index and mounts have to be
// cleared together.
struct Location {
  const ResourceSource* source;
  std::string file;  // within the source
  std::string extension;
};

struct Store {
  std::vector<Mounted> mounts;
  std::map<std::string, std::vector<Location>, std::less<>> index;  // by path; in the order of mounting
  // Keyed by path and type, so one file can be loaded as several file asset types. A null entry
  // records a load that failed, and it is not tried again until Forget.
  std::map<std::pair<std::string, std::type_index>, Shared<SharedObject>> assets;
  std::map<std::string, Handle<SceneObject>, std::less<>> templates;
  std::multimap<std::string, Detail::FileLoader, std::less<>> loaders;  // by extension
};

Store& TheStore() {
  static Store store;
  return store;
}

// Drops leading and repeated slashes but keeps a trailing one: "//UI//coin" becomes "UI/coin".
// Tidying a tidy path changes nothing, which LoadTemplate's recursion relies on.
std::string Tidy(std::string_view path) {
  std::string tidy;
  for (const char letter : path) {
    if (letter != '/' || !(tidy.empty() || tidy.back() == '/')) tidy += letter;
  }
  return tidy;
}

// "UI" and "UI/" both give "UI/", and an empty path stays empty because its lone slash is a
// leading one.
std::string AsFolder(std::string_view path) { return Tidy(std::string(path) + '/'); }

void Index(const Mounted& mount) {
  for (std::string& file : mount.source->Files()) {
    const size_t dot = file.rfind('.');
    // Passes over files without an extension, including those whose only dot is in a folder name,
    // such as "a.b/c". With several dots the last one counts: "car.old.json" has the path
    // "car.old".
    if (dot == file.npos || file.find('/', dot) != file.npos) continue;
    TheStore().index[mount.folder + file.substr(0, dot)].push_back(
        {mount.source.get(), file, file.substr(dot)});
  }
}

// The span views the index's own vector, so it must not be kept across a Mount or UnmountAll.
std::span<const Location> LocationsOf(std::string_view path) {
  const auto& index = TheStore().index;
  const auto found = index.find(Tidy(path));
  return found != index.end() ? std::span(found->second) : std::span<const Location>();
}

std::optional<ResourceFile> ReadAt(std::string_view path, const Location& location) {
  std::string origin = location.source->Name() + '/' + location.file;
  auto bytes = location.source->Read(location.file);
  if (!bytes) {
    Log::Fault("{}: cannot be read", origin);
    return std::nullopt;
  }
  return ResourceFile{Tidy(path), location.extension, std::move(origin), std::move(*bytes)};
}

// Turns a loader's std::exception into a fault and a null asset, so one broken file does not stop
// the others.
Shared<SharedObject> RunLoader(const ResourceFile& file, Detail::FileLoader load) {
  try {
    return load(file);
  } catch (const std::exception& error) {
    Log::Fault("{}: {}", file.origin, error.what());
    return nullptr;
  }
}

}  // namespace

void Resources::Mount(Shared<ResourceSource> source, std::string_view folder) {
  // Index appends to each path's list, which is what ranks earlier mounts first.
  Index(TheStore().mounts.emplace_back(Mounted{std::move(source), AsFolder(folder)}));
  Templates::Forget();
}

void Resources::UnmountAll() {
  TheStore().mounts.clear();
  TheStore().index.clear();
  Forget();
}

void Resources::Forget() {
  TheStore().assets.clear();
  TheStore().templates.clear();
  Templates::Forget();
}

std::optional<ResourceFile> Resources::Read(std::string_view path,
                                            std::span<const std::string_view> extensions, int skip) {
  for (const Location& location : LocationsOf(path)) {
    const bool wanted = std::ranges::find(extensions, location.extension) != extensions.end();
    // `skip` is counted down only on files with a wanted extension, so skip = 1 gives the second
    // such file.
    if (wanted && skip-- == 0) return ReadAt(path, location);
  }
  return std::nullopt;
}

std::optional<ResourceFile> Resources::Read(std::string_view path, std::string_view extension) {
  return Read(path, {&extension, 1});
}

std::optional<Json> Resources::ReadJson(std::string_view path) {
  const auto file = Read(path, ".json");
  return file ? Templates::Parse(*file) : std::nullopt;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
  const auto locations = LocationsOf(path);
  return std::ranges::find(locations, extension, &Location::extension) != locations.end();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  const std::string prefix = AsFolder(folder);
  const auto& index = TheStore().index;
  std::vector<std::string> paths;
  // The map is sorted, so all paths with the prefix lie together from here on. The prefix ends in
  // a slash, which keeps "UI" from listing "UIKit/x"; an empty prefix lists everything.
  for (auto entry = index.lower_bound(prefix); entry != index.end() && entry->first.starts_with(prefix);
       ++entry) {
    if (extension.empty() || Exists(entry->first, extension)) paths.push_back(entry->first);
  }
  return paths;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
  auto& templates = TheStore().templates;
  // Looks the path up as given first, which spares building a string when it is already tidy. An
  // entry whose handle tests false is built anew.
  if (const auto found = templates.find(path); found != templates.end() && found->second)
    return found->second;
  const std::string tidy = Tidy(path);
  if (tidy != path) return LoadTemplate(tidy);
  return templates[tidy] = Templates::Build(tidy);
}

bool Resources::TemplateExists(std::string_view path) {
  return std::ranges::any_of(Templates::Extensions(),
                             [&](auto extension) { return Exists(path, extension); });
}

std::vector<SceneObject*> Resources::LoadTemplates(std::string_view folder) {
  std::vector<SceneObject*> all;
  for (const std::string& path : List(folder, ".json")) {
    if (!Templates::IsWhole(path)) continue;
    if (SceneObject* loaded = LoadTemplate(path)) all.push_back(loaded);
  }
  return all;
}

int Resources::CheckAll() {
  return CheckFiles([](const ResourceSource&) { return true; });
}

int Resources::CheckFiles(const std::function<bool(const ResourceSource&)>& chosen) {
  int loaded = 0;
  for (const std::string& path : List("")) {
    // One chosen source is enough for the path to be checked, and then the files that other
    // sources have there are checked too.
    if (std::ranges::none_of(LocationsOf(path), [&](const Location& at) { return chosen(*at.source); }))
      continue;
    for (const Location& location : LocationsOf(path)) {
      const auto [first, last] = TheStore().loaders.equal_range(location.extension);
      const auto file = first != last ? ReadAt(path, location) : std::nullopt;
      // Calls the loaders directly rather than through the cache, so files hidden by earlier
      // mounts are tried as well. The results are dropped; only the logged faults matter, and a
      // file counts once it could be read.
      for (auto loader = first; file && loader != last; ++loader) RunLoader(*file, loader->second);
      loaded += file.has_value();
    }
    if (!Exists(path, ".json")) continue;
    ++loaded;
    // A JSON file without a usable "class" gives no data asset and is then tried as a template,
    // unless it is not whole.
    if (!Detail::LoadDataAsset(path) && Templates::IsWhole(path)) LoadTemplate(path);
  }
  return loaded;
}

void Detail::RegisterFileAsset(std::string_view extension, FileLoader load) {
  auto& loaders = TheStore().loaders;
  const auto [first, last] = loaders.equal_range(extension);
  // The same function registers only once per extension, but different functions may share one.
  if (std::none_of(first, last, [&](const auto& known) { return known.second == load; })) {
    loaders.emplace(extension, load);
  }
}

Shared<SharedObject> Detail::LoadFileAsset(std::string_view path,
                                           std::span<const std::string_view> extensions,
                                           const std::type_info& type, FileLoader load) {
  auto& assets = TheStore().assets;
  const std::pair key{Tidy(path), std::type_index(type)};
  if (const auto found = assets.find(key); found != assets.end()) return found->second;
  // "Models/Car#Wheel" reads the file "Models/Car" and passes "Wheel" on as the part, while the
  // cache key keeps the full text, so each part is an asset of its own.
  const size_t mark = path.find('#');
  auto file = Resources::Read(path.substr(0, mark), extensions);
  // A missing file is not remembered, so it is looked up again next time.
  if (!file) return nullptr;
  if (mark != path.npos) file->part = path.substr(mark + 1);
  const Shared<SharedObject> asset = RunLoader(*file, load);
  if (asset) asset->SetAssetPath(key.first);
  return assets[key] = asset;
}

Shared<SharedObject> Detail::LoadDataAsset(std::string_view path) {
  auto& assets = TheStore().assets;
  // All data assets share this one type in their key, so asking for a path as a class or as its
  // interface gives the same object.
  const std::pair key{Tidy(path), std::type_index(typeid(SharedObject))};
  if (const auto found = assets.find(key); found != assets.end()) return found->second;
  if (!Resources::Exists(path, ".json")) return nullptr;

  // References into a std::map survive insertions, so this one holds while nested loads add their
  // own entries. The entry starts as null and stays so on the early returns below.
  Shared<SharedObject>& asset = assets[key];
  Reader reader("");
  Json json = Templates::ExpandRecord(key.first, reader);
  if (!json.Find("class")) return nullptr;
  const TypeInfo* type = TakeClass(json, nullptr, reader);
  if (!type) return nullptr;
  // Stored before its fields are read, so that two assets may name each other.
  asset = type->makeShared();
  asset->SetAssetPath(key.first);
  // The cast to void* gives the address of the complete object, not that of its SharedObject base.
  type->Read(dynamic_cast<void*>(asset.get()), json, reader);
  return asset;
}

SceneObject* Template::Get() const { return path.empty() ? nullptr : Resources::LoadTemplate(path); }

}  // namespace Engine
