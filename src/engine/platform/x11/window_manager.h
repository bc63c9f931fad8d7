#pragma once

#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;

// What the X11 window manager makes of the window, which the windowing library does not always pass on: a
// player can take a window in or out of full screen through the manager's own keys or menu. Elsewhere (no
// window, offscreen, Wayland) nothing can be asked and nothing is heard.
namespace Engine::WindowManager {

// Has the library pass on the window system's own events, so that IsStateChange hears of the manager's.
void Listen();

// Whether the manager shows the window full screen; nothing where it cannot be asked.
std::optional<bool> ShowsFullscreen(SDL_Window* window);

// Whether the message tells that the manager changed the window's state (full screen, maximised, hidden...).
bool IsStateChange(const SDL_SysWMmsg& message);

// Follows what the manager shows against what the game last asked for, and tells a change that the manager
// made by itself from one it made because it was asked.
class FullscreenWatch {
 public:
  // What the manager shows now and what the game has asked for: the new state when the manager went in or out
  // of full screen on its own. A state read again, or one that catches up with the game's request, is none.
  std::optional<bool> Follow(bool shown, bool asked);

 private:
  bool last = false;
};

}  // namespace Engine::WindowManager
