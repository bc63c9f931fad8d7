#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The folder that holds one game's saves, settings, log and caches.
namespace Engine::DataFolder {

// $XDG_DATA_HOME/qavo/GAME, or ~/.local/share/qavo/GAME.
std::string DefaultFor(std::string_view game);

// Thrown by Open when another process holds the folder: a second launch of the same game.
struct InUse : std::runtime_error {
  InUse(const std::string& message, std::string folder)
      : std::runtime_error(message), folder(std::move(folder)) {}
  std::string folder;  // absolute
};

// Makes the folder, locks it against other processes, finishes a save that was cut short, and reads its
// settings store. Throws InUse when another process has it, and std::runtime_error, with one line for the
// player, when it cannot be written.
void Open(const std::string& path);
// The process that last took the folder at `path`, by the number it wrote in the lock; 0 before any wrote
// one. Only meaningful while Open finds the folder held.
int HolderOf(const std::string& path);
// Saves the settings store and lets go of the folder.
void Close();
// Whether there is a folder yet, opened or temporary.
bool Exists();

// Absolute, with no slash at the end. While no folder is open (as in most tests) it is a temporary one, which
// Close() and the end of the process remove.
const std::string& Path();
std::string PathOf(std::string_view relative);
// The journal of a save of several files (see Disk::Batch).
std::string JournalPath();

}  // namespace Engine::DataFolder
