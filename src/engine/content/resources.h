#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/content/types.h"

namespace Engine {

class SceneObject;

struct ResourceFile {
  std::string path;       // "UI/Icons/coin"
  std::string extension;  // ".svg"
  std::string origin;     // where it really is, for messages
  std::string bytes;
  std::string part;  // "Wheel" when the asset was asked for as "Models/Car#Wheel"
};

// A tree of files that resources come from: a folder, a bundle.
class ResourceSource {
 public:
  virtual ~ResourceSource() = default;

  // Every file, as "UI/Icons/coin.svg".
  virtual std::vector<std::string> Files() const = 0;
  virtual std::optional<std::string> Read(const std::string& file) const = 0;
  virtual std::string Name() const = 0;
};

Shared<ResourceSource> FolderSource(std::string folder);
// Files given as (name, content), mainly for tests.
Shared<ResourceSource> MemorySource(std::vector<std::pair<std::string, std::string>> files);

// The resource store. A path has no extension; a leading or doubled slash is tolerated. What is
// missing gives null and is not an error here; what is there but broken is a content fault.
namespace Resources {

// Sources mounted earlier hide the files of later ones. With a `folder`, its files appear under that.
void Mount(Shared<ResourceSource> source, std::string_view folder = "");
void UnmountAll();
// Drops every loaded asset and template from the cache.
void Forget();

// The file at `path` with the first source's first matching extension. `skip` passes over that many
// sources that have it.
std::optional<ResourceFile> Read(std::string_view path, std::span<const std::string_view> extensions,
                                 int skip = 0);
std::optional<ResourceFile> Read(std::string_view path, std::string_view extension);
std::optional<Json> ReadJson(std::string_view path);
bool Exists(std::string_view path, std::string_view extension);
// The paths in a folder and the folders below it, sorted; only files of that extension, if given.
std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

// The root of a template, to be read or given to Instantiate. It stays until Scene::Reset.
SceneObject* LoadTemplate(std::string_view path);
bool TemplateExists(std::string_view path);
// The templates of a folder and the folders below it, by path, without the abstract ones.
std::vector<SceneObject*> LoadTemplates(std::string_view folder);
// Lets files of another format serve as templates, or be extended by them: `import` gives the
// template that such a file stands for.
void AddTemplateFormat(std::string_view extension, std::function<Json(const ResourceFile&)> import);

// Loads every file of every source, reporting what is wrong as faults. Returns how many it loaded.
int CheckAll();

}  // namespace Resources

namespace Detail {

using FileLoader = Shared<SharedObject> (*)(const ResourceFile&);
Shared<SharedObject> LoadFileAsset(std::string_view path, std::span<const std::string_view> extensions,
                                   const std::type_info& type, FileLoader load);
Shared<SharedObject> LoadDataAsset(std::string_view path);

}  // namespace Detail

namespace Resources {

// The asset at `path`, loaded once and shared by all who ask. T is a FileAsset (its FromFile throws
// std::exception for a broken file) or a class or interface of data assets: JSON files with a
// "class", its fields and, if wanted, "extends".
template <class T>
Shared<T> Load(std::string_view path) {
  if constexpr (FileAsset<T>) {
    const std::vector<std::string_view> extensions(std::begin(T::kExtensions), std::end(T::kExtensions));
    const auto load = [](const ResourceFile& file) -> Shared<SharedObject> { return T::FromFile(file); };
    return std::dynamic_pointer_cast<T>(Detail::LoadFileAsset(path, extensions, typeid(T), load));
  } else {
    return std::dynamic_pointer_cast<T>(Detail::LoadDataAsset(path));
  }
}

// The assets of class T in a folder and the folders below it, by path.
template <class T>
std::vector<Shared<T>> LoadAll(std::string_view folder) {
  std::vector<Shared<T>> assets;
  for (const std::string& path : List(folder)) {
    if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace Resources

// A field that names a template by path. The template is loaded when first used.
class Template {
 public:
  Template() = default;
  explicit Template(std::string path) : path(std::move(path)) {}

  SceneObject* Get() const;
  operator SceneObject*() const { return Get(); }

  std::string path;
};

}  // namespace Engine
