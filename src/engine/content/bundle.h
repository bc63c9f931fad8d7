#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A zip of content files, mounted in the resource store for the rest of the run. Each bundle has a folder of
// its own there, so it can use the game's content but never replace any. It holds data only; nothing in it is
// run.
class Bundle {
 public:
  // Checks and unpacks the whole archive into memory. One that is damaged or too large, or has an entry whose
  // name leads outside it, gives nothing and an error that says so. `name` is for messages.
  static std::optional<Bundle> Mount(const std::string& name, std::string_view archive);
  // The same for a file. A missing file is not an error.
  static std::optional<Bundle> MountFile(const std::string& path);

  // With their extensions, sorted.
  const std::vector<std::string>& Files() const { return files; }
  // What to give Resources::Load, LoadTemplate or Scene::Load for one of its files.
  std::string ResourcePath(std::string_view file) const;
  // What to give Resources::LoadAll for all of them.
  const std::string& Folder() const { return folder; }

 private:
  std::string folder;
  std::vector<std::string> files;
};

}  // namespace Engine
