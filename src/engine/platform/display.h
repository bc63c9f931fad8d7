#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/screen.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace Engine {

// No display or no OpenGL ES 3 driver. The text is one line, fit to show to the player.
struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class DisplayMode { Windowed, Fullscreen, Offscreen };

// A square picture for the title bar and the task switcher: straight alpha, RGBA, top row first.
struct WindowIcon {
  int side = 0;
  std::vector<uint8_t> rgba;
};

struct DisplayOptions {
  std::string title = "Qavo";
  Resolution size{540, 960};
  DisplayMode mode = DisplayMode::Windowed;
  bool fitToDesktop = false;  // scales `size`, keeping its shape, to fill most of the desktop
  bool vsync = true;
  // Tells this window from those of the program's other games: the X11 class and the Wayland app id, which
  // the desktop entry names too. Empty keeps the library's own.
  std::string windowClass;
  WindowIcon icon;  // none keeps the window manager's
};

// The process's one window and its OpenGL ES 3 context. Everything but drawing works without it.
namespace Display {

// Of a window's side, in points: a player can drag none smaller.
inline constexpr int kSmallestWindow = 240;

void Open(const DisplayOptions& options);  // throws DisplayError
void Close();
bool IsOpen();
// What ended the window from outside (destroyed by another program, or the display gone), in a line for the
// log; none while nothing did. The main loop is asked to quit then. Nothing of the window can be let go in
// order after it, so the program saves and ends at once, without Close.
std::optional<std::string> Loss();

// Brings Screen up to date with the window. Call once a frame, after the window's events were read.
void Refresh();

// Brings full screen up to date with what the window manager shows, when the player went in or out of it
// through the manager; Screen::FullscreenChangedElsewhere tells of such a change.
void FollowWindowManager();
// A message of the window system, passed on by the input module.
void Notice(const SDL_SysWMmsg& message);

// Shows what was drawn. Returns when the frame is complete, also offscreen.
void Swap();
// Hands what was drawn to the display to be shown by the next Present, or at once by a driver that draws on
// a graphics processor of its own. A software renderer rasterises it on its own threads meanwhile, so that
// the next frame's logic need not wait for that.
void HandOver();
// Shows the frame handed over, if it is not shown yet; returns when it is complete. The next frame's drawing
// presents it before it touches the screen.
void Present();
bool HandedOver();       // a frame is handed over and not yet shown
uint64_t FramesShown();  // since the process started
// True when the driver draws on this machine's processor, Mesa's software renderer: each flush then starts
// its threads on what was drawn so far.
bool DrawsInSoftware();
void SetVsync(bool on);

// From the coordinates of window events (points, top left) to Screen's (pixels, bottom left, from the
// frame's corner).
Vec2 WindowToScreen(Vec2 point);

// What the window's title bar shows; empty while closed, and setting it then does nothing.
void SetTitle(const std::string& title);
std::string Title();

// The threads that Mesa's software renderer rasterises on, unless the player set LP_NUM_THREADS; with none it
// draws on the caller's. Left to itself it starts one for each core of the machine, even those the process
// may not run on, and every frame waits for the slowest of them: on a large machine busy with other work,
// that one is often waiting for a core. `cores` are those the process may use (Device::UsableProcessorCount).
int SoftwareRendererThreads(int cores);

// What the window was given by Open: its class, and the side of its icon (0 for none). Empty while closed.
std::string WindowClass();
int WindowIconSide();

std::string GraphicsDeviceName();  // empty while closed
SDL_Window* NativeWindow();        // null while closed

// Grows with every Open. GL objects made under another number are gone.
unsigned ContextNumber();

}  // namespace Display
}  // namespace Engine
