/*
 * Walks up from the executable to find the content and baked folders, and mounts a game from them.
 * Each of the two roots is looked for once and kept for the rest of the run.
 */
#include "engine/content/content_roots.h"

#include <filesystem>

#include "engine/content/fields.h"
#include "engine/platform/application.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The nearest folder above the program that holds `marker`, itself or in share/qavo.
std::string FindAbove(const char* marker) {
  std::error_code error;
  // On failure the path is empty, so the loop is skipped and nothing is found.
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  // A program at /opt/bin/tool tries /opt/bin, /opt and /, each also with share/qavo.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    for (const fs::path& candidate : {folder, folder / "share/qavo"}) {
      if (fs::is_directory(candidate / marker, error)) return candidate.string();
    }
  }
  return "";
}

}  // namespace

const std::string& Content::Root() {
  static const std::string root = FindAbove("content/common");
  return root;
}

std::string Content::FolderOf(std::string_view game) {
  // Without slashes and dots a name can only mean a folder directly under the places below.
  if (Root().empty() || game.empty() || game.find_first_of("/.") != game.npos) return "";
  for (const char* place : {"/content/", "/tests/content/"}) {
    std::string folder = Root() + place + std::string(game);
    if (fs::is_directory(folder)) return folder;
  }
  return "";
}

std::string Content::BakedFolderOf(std::string_view game) {
  static const std::string root = FindAbove("baked");
  return root + "/baked/" + std::string(game);
}

bool Content::MountGame(std::string_view game) {
  // Tested before unmounting, so an unknown name leaves the present mounts alone.
  if (FolderOf(game).empty()) return false;
  Resources::UnmountAll();
  const auto mount = [](std::string_view name) {
    Resources::Mount(FolderSource(FolderOf(name)));
    Resources::Mount(FolderSource(BakedFolderOf(name)));
  };
  // The game goes before common so that its files win.
  if (game != "common") mount(game);
  mount("common");
  Application::SetStreamingFolder(BakedFolderOf(game) + "/Bundles");

  std::vector<std::string> layers;
  // Needs the mounts above, since the list is itself a resource.
  ReadResource("Layers", layers);
  Layers::Declare(layers);
  return true;
}

}  // namespace Engine
