/*
 * Serves content files from a folder on disk or from a list held in memory, both behind the
 * ResourceSource interface. The two classes stay private to this code, and callers get them as
 * shared sources through the factory functions at the end. A file that can't be read comes back as
 * nullopt, which keeps it apart from a file that is merely empty.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/resources.h"

namespace Engine {
namespace {

class Folder : public ResourceSource {
 public:
  explicit Folder(std::string root) : root(std::move(root)) {}

  std::vector<std::string> Files() const override {
    std::vector<std::string> files;
    // With an error code, a root that doesn't exist gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
      // Under the root "data", data/ui/a.json is listed as "ui/a.json", with forward slashes on
      // Windows too; Read joins that form to the root again.
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    return files;
  }

  // In one piece where the size is known, as a sound of some megabytes is read while a game runs.
  std::optional<std::string> Read(const std::string& file) const override {
    std::ifstream stream(root + '/' + file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::error_code unknown;
    const auto size = std::filesystem::file_size(root + '/' + file, unknown);
    if (unknown) {
      std::ostringstream bytes;
      bytes << stream.rdbuf();
      return std::move(bytes).str();
    }
    std::string bytes(size, '\0');
    // A file that ends before its measured size fails here, so a partial one is not returned.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
  }

  std::string Name() const override { return root; }

 private:
  std::string root;
};

class Memory : public ResourceSource {
 public:
  using File = std::pair<std::string, std::string>;

  explicit Memory(std::vector<File> files) : files(std::move(files)) {}

  std::vector<std::string> Files() const override {
    std::vector<std::string> names;
    for (const File& file : files) names.push_back(file.first);
    return names;
  }

  std::optional<std::string> Read(const std::string& file) const override {
    // Where two entries share a name the first is found, though Files lists both.
    const auto found = std::ranges::find(files, file, &File::first);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
  }

  std::string Name() const override { return "memory"; }

 private:
  std::vector<File> files;
};

}  // namespace

Shared<ResourceSource> FolderSource(std::string folder) {
  return std::make_shared<Folder>(std::move(folder));
}

Shared<ResourceSource> MemorySource(std::vector<std::pair<std::string, std::string>> files) {
  return std::make_shared<Memory>(std::move(files));
}

}  // namespace Engine
