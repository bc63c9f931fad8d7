#pragma once

#include <string>

// What the desktop does for a process that has no window of its own.
namespace Engine::Desktop {

// Asks the window manager to show the top-level window of `process` and give it the focus, restoring it if
// it is minimised. False when there is no X display or no such window (yet).
bool RaiseWindowOf(int process);

// A small box with one button, for a process that opened no display; it returns when the player closes it.
// False when it cannot be shown.
bool ShowMessage(const std::string& title, const std::string& text);

}  // namespace Engine::Desktop
