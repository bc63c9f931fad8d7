/*
 * Reads the window's _NET_WM_STATE property from the X server to tell whether it is full screen.
 * Listen turns on SDL's raw window system events, IsStateChange picks out those that report a
 * change of that property, and ShowsFullscreen reads its present value.
 */
#include "engine/platform/x11/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/platform/x11/window_property.h"

namespace Engine::WindowManager {
namespace {

// Xlib answers atoms from its own cache after the first round trip.
Atom StateAtom(::Display* display) { return XInternAtom(display, "_NET_WM_STATE", False); }

}  // namespace

void Listen() {
  // The driver's name is null until video is initialised, and a string_view must not be built from
  // null, so that test comes first.
  if (SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<bool> ShowsFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  ::Display* display = info.info.x11.display;
  const auto states = X11::WindowProperty(display, info.info.x11.window, StateAtom(display), XA_ATOM);
  if (!states) return std::nullopt;
  return std::ranges::count(*states, XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)) > 0;
}

bool IsStateChange(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message.msg.x11.event;
  return event.type == PropertyNotify && event.xproperty.atom == StateAtom(event.xproperty.display);
}

std::optional<bool> FullscreenWatch::Follow(bool shown, bool asked) {
  // The state is stored even when nothing is returned. With last false, (true, false) returns
  // true, and the same call again returns nothing.
  if (std::exchange(last, shown) == shown || shown == asked) return std::nullopt;
  return shown;
}

}  // namespace Engine::WindowManager
