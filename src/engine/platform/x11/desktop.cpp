#include "engine/platform/desktop.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

#include "engine/platform/x11/window_property.h"

namespace {

// What cannot be read counts as absent.
std::vector<unsigned long> Property(::Display* x, ::Window window, Atom name, Atom type) {
  return Engine::X11::WindowProperty(x, window, name, type).value_or(std::vector<unsigned long>());
}

// The top-level windows of `process`: the managed ones when a window manager lists them, else the children of
// the root. `managed` tells which.
std::vector<::Window> WindowsOf(::Display* x, int process, bool& managed) {
  const ::Window root = DefaultRootWindow(x);
  const Atom pid = XInternAtom(x, "_NET_WM_PID", True);
  if (pid == 0) return {};
  std::vector<unsigned long> candidates =
      Property(x, root, XInternAtom(x, "_NET_CLIENT_LIST", False), XA_WINDOW);
  managed = !candidates.empty();
  if (!managed) {
    ::Window parent = 0, rootReturn = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x, root, &rootReturn, &parent, &children, &count) && children)
      candidates.assign(children, children + count);
    if (children) XFree(children);
  }
  std::vector<::Window> found;
  for (const unsigned long window : candidates) {
    const std::vector<unsigned long> owner = Property(x, window, pid, XA_CARDINAL);
    if (!owner.empty() && owner.front() == static_cast<unsigned long>(process)) found.push_back(window);
  }
  return found;
}

}  // namespace

namespace Engine::Desktop {

bool RaiseWindowOf(int process) {
  if (process <= 0) return false;
  ::Display* x = XOpenDisplay(nullptr);
  if (!x) return false;
  bool managed = false;
  const std::vector<::Window> windows = WindowsOf(x, process, managed);
  const Atom active = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
  for (const ::Window window : windows) {
    if (!managed) {
      XMapRaised(x, window);
      continue;
    }
    // As a taskbar asks: the player's own click started this, so no manager should treat it as stealing
    // focus.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = active;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  XSync(x, False);
  XCloseDisplay(x);
  return !windows.empty();
}

bool ShowMessage(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace Engine::Desktop
