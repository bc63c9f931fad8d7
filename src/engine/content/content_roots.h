#pragma once

#include <string>
#include <string_view>

// Finds the content folders from where the program lies: in a build folder of the source tree, or
// installed beside share/qavo.
namespace Engine::Content {

// The folder that holds content/; empty when there is none.
const std::string& Root();
// The folder of a game's authored files, which may be a test's own in tests/content/; empty when
// there is no such game.
std::string FolderOf(std::string_view game);
// Where the files baked from that folder's recipes lie.
std::string BakedFolderOf(std::string_view game);
// Mounts the game's files (authored, then baked) over the common ones in place of whatever was
// mounted, and declares its layers. "common" alone is allowed. False when there is no such game.
bool MountGame(std::string_view game);

}  // namespace Engine::Content
