#include "engine/platform/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/platform/device.h"
#include "engine/platform/x11/connection_watch.h"
#include "engine/platform/x11/window_manager.h"

namespace Engine {
namespace {

constexpr float kDesktopShare = 0.88f;  // leaves room for the title bar

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
unsigned contextNumber = 0;
bool offscreen = false;
Resolution screenSize{540, 960};
float pixelsPerPoint = 1;
bool fullscreen = false;
bool software = false;
bool handedOver = false;  // drawn, flushed and not yet shown
uint64_t framesShown = 0;
// Full screen that the player took through the window manager, which alone knows where the window was before.
bool placedByManager = false;
WindowManager::FullscreenWatch managerWatch;
std::string windowClass;
int iconSide = 0;
// Where leaving full screen puts the window, in points: where it was before, or else its first size.
struct Placement {
  Resolution size;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
} windowed;

[[noreturn]] void Fail(std::string_view what) {
  const std::string message = fmt::format("{} ({})", what, SDL_GetError());
  Display::Close();
  throw DisplayError(message);
}

// Left to itself, SDL falls back on drivers that show nothing, which would look like a hang.
const char* VideoDrivers() {
  if (offscreen) return "offscreen";
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void StartVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

int DisplayOfWindow() { return window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0; }

Resolution FitToDesktop(Resolution size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(DisplayOfWindow(), &desktop) != 0) return size;
  const float scale = kDesktopShare * std::min(static_cast<float>(desktop.w) / size.width,
                                               static_cast<float>(desktop.h) / size.height);
  return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// The same shape, made smaller only where it would not fit on the desktop.
Resolution ShrinkToDesktop(Resolution size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(DisplayOfWindow(), &desktop) != 0) return size;
  if (size.width <= desktop.w && size.height <= desktop.h) return size;
  return FitToDesktop(size);
}

// A place where the whole window lies on the desktop, as near the asked one as there is.
Placement OnDesktop(Placement place) {
  SDL_Rect desktop;
  if (place.x == SDL_WINDOWPOS_CENTERED || SDL_GetDisplayUsableBounds(DisplayOfWindow(), &desktop) != 0)
    return place;
  place.x = std::clamp(place.x, desktop.x, std::max(desktop.x, desktop.x + desktop.w - place.size.width));
  place.y = std::clamp(place.y, desktop.y, std::max(desktop.y, desktop.y + desktop.h - place.size.height));
  return place;
}

Resolution DesktopSize() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(DisplayOfWindow(), &mode) != 0) return screenSize;
  return {mode.w, mode.h};
}

SDL_Window* MakeWindow(const char* title, Resolution size, Uint32 flags) {
  return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                          flags | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// An offscreen surface keeps the size it was made with, so the context moves to a new one.
void ReplaceOffscreenWindow(Resolution size) {
  SDL_Window* replacement = MakeWindow("", size, 0);
  if (!replacement) Fail("The offscreen surface cannot be resized");
  SDL_GL_MakeCurrent(replacement, context);
  SDL_DestroyWindow(window);
  window = replacement;
}

// Drivers keep memory in their globals. Were they unloaded with the window, a leak checker would report it.
// The library reads the class from the environment as its video starts, on X11 and on Wayland alike.
void NameWindowClass(const std::string& name) {
  if (name.empty()) return;
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
    SDL_setenv(variable, name.c_str(), 1);
}

bool SetWindowIcon(const WindowIcon& icon) {
  const size_t bytes = static_cast<size_t>(icon.side) * icon.side * 4;
  if (icon.side <= 0 || icon.rgba.size() != bytes) return false;
  std::vector<uint8_t> pixels = icon.rgba;  // the library may convert them in place
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.side, icon.side, 32,
                                                            icon.side * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  return true;
}

void KeepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        const std::string_view path = library->dlpi_name;
        if (path.ends_with("_dri.so") || path.find("mesa") != path.npos) {
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

// Mesa's software renderer reads LP_NUM_THREADS when it starts on a display, and no other driver reads it. It
// is set only while the context is made, so that no program started later inherits it; the player's own wins.
class SoftwareThreads {
 public:
  SoftwareThreads() {
    if (std::getenv(kName)) return;
    const int cores = Device::UsableProcessorCount();
    chosen = setenv(kName, std::to_string(Display::SoftwareRendererThreads(cores)).c_str(), 0) == 0;
  }
  ~SoftwareThreads() {
    if (chosen) unsetenv(kName);
  }
  SoftwareThreads(const SoftwareThreads&) = delete;
  SoftwareThreads& operator=(const SoftwareThreads&) = delete;

 private:
  static constexpr char kName[] = "LP_NUM_THREADS";
  bool chosen = false;
};

}  // namespace

int Display::SoftwareRendererThreads(int cores) {
  constexpr int kMost = 8;
  return cores <= 1 ? 0 : std::min(cores, kMost);
}

void Display::Open(const DisplayOptions& options) {
  Close();
  offscreen = options.mode == DisplayMode::Offscreen;
  const SoftwareThreads threads;
  NameWindowClass(options.windowClass);
  StartVideo();
  WindowManager::Listen();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const bool full = options.mode == DisplayMode::Fullscreen && !offscreen;
  const Resolution size = offscreen              ? options.size
                          : options.fitToDesktop ? FitToDesktop(options.size)
                                                 : ShrinkToDesktop(options.size);
  window = MakeWindow(options.title.c_str(), size, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  windowClass = window ? options.windowClass : "";
  iconSide = window && SetWindowIcon(options.icon) ? options.icon.side : 0;
  fullscreen = full;
  placedByManager = false;
  managerWatch = {};
  // Leaving full screen at once gives the size asked for, in the middle of the desktop.
  windowed = {size};
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("No OpenGL ES 3 driver was found; Mesa's packages provide one");
  if (!offscreen) X11::WatchConnection(window);

  KeepDriverLoaded();
  ++contextNumber;
  software = Display::GraphicsDeviceName().find("llvmpipe") != std::string::npos;
  if (!offscreen) SDL_SetWindowMinimumSize(window, Display::kSmallestWindow, Display::kSmallestWindow);
  SetVsync(options.vsync);
  Refresh();
}

void Display::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context = nullptr;
  window = nullptr;
  pixelsPerPoint = 1;
  fullscreen = false;
  software = false;
  handedOver = false;
  windowClass.clear();
  iconSide = 0;
}

bool Display::IsOpen() { return context != nullptr; }

std::optional<std::string> Display::Loss() {
  if (!X11::Lost()) return std::nullopt;
  return X11::DescribeLoss();
}

void Display::Refresh() {
  if (!window) return;
  Resolution points, pixels;
  SDL_GetWindowSize(window, &points.width, &points.height);
  SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
  if (points.width < 1 || pixels.width < 1 || pixels.height < 1) return;  // minimised
  screenSize = pixels;
  pixelsPerPoint = static_cast<float>(pixels.width) / points.width;
}

void Display::FollowWindowManager() {
  if (!window || offscreen) return;
  const std::optional<bool> shown = WindowManager::ShowsFullscreen(window);
  if (!shown) return;
  const std::optional<bool> changed = managerWatch.Follow(*shown, Screen::IsFullscreen());
  if (!changed) return;
  // The library still holds the old state and would ignore a request to go where the window already is.
  SDL_SetWindowFullscreen(window, *changed ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  fullscreen = *changed;
  placedByManager = *changed;
  Refresh();
  Screen::FullscreenChangedElsewhere()(*changed);
}

void Display::Notice(const SDL_SysWMmsg& message) {
  if (WindowManager::IsStateChange(message)) FollowWindowManager();
}

void Display::Swap() {
  // The driver would ask a display that is gone for the window's size and take its answer for one.
  if (!window || X11::Lost()) return;
  handedOver = false;
  Device::StartAskedWalk();  // while the driver finishes the frame
  SDL_GL_SwapWindow(window);
  if (offscreen) glFinish();
  ++framesShown;
}

void Display::HandOver() {
  if (!window || X11::Lost()) return;
  if (!software) return Swap();
  glFlush();
  handedOver = true;
}

void Display::Present() {
  if (handedOver) Swap();
}

bool Display::HandedOver() { return handedOver; }

uint64_t Display::FramesShown() { return framesShown; }

bool Display::DrawsInSoftware() { return software; }

void Display::SetVsync(bool on) {
  if (window && !offscreen) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

Vec2 Display::WindowToScreen(Vec2 point) {
  return Vec2(point.x * pixelsPerPoint, screenSize.height - point.y * pixelsPerPoint) - Screen::Frame().Min();
}

std::string Display::GraphicsDeviceName() {
  return IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

SDL_Window* Display::NativeWindow() { return window; }

void Display::SetTitle(const std::string& title) {
  if (window) SDL_SetWindowTitle(window, title.c_str());
}

std::string Display::WindowClass() { return windowClass; }

int Display::WindowIconSide() { return iconSide; }

std::string Display::Title() { return window ? SDL_GetWindowTitle(window) : ""; }

unsigned Display::ContextNumber() { return contextNumber; }

Vec2 Screen::WindowSize() { return Vec2(screenSize.width, screenSize.height); }

std::vector<Resolution> Screen::Resolutions() {
  std::vector<Resolution> resolutions;
  if (window && !offscreen) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode;
    for (int i = 0; SDL_GetDisplayMode(display, i, &mode) == 0; ++i) resolutions.push_back({mode.w, mode.h});
  }
  if (resolutions.empty()) resolutions.push_back(screenSize);
  std::sort(resolutions.begin(), resolutions.end(), [](Resolution a, Resolution b) {
    return std::tie(a.width, a.height) < std::tie(b.width, b.height);
  });
  resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
  return resolutions;
}

Signal<bool>& Screen::FullscreenChangedElsewhere() {
  static Signal<bool> changed;
  return changed;
}

bool Screen::IsFullscreen() {
  if (window && !offscreen) fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  return fullscreen;
}

void Screen::SetFullscreen(bool on) {
  if (IsFullscreen() == on) return;
  fullscreen = on;
  if (!window) return;
  if (offscreen) {
    if (on) windowed.size = screenSize;
    ReplaceOffscreenWindow(on ? DesktopSize() : windowed.size);
  } else if (on) {
    SDL_GetWindowSize(window, &windowed.size.width, &windowed.size.height);
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    placedByManager = false;
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (std::exchange(placedByManager, false)) {
    // The manager puts the window back where it was before the player made it full screen.
    SDL_SetWindowFullscreen(window, 0);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    windowed.size = ShrinkToDesktop(windowed.size);
    const Placement place = OnDesktop(windowed);
    SDL_SetWindowSize(window, place.size.width, place.size.height);
    SDL_SetWindowPosition(window, place.x, place.y);
  }
  Display::Refresh();
}

void Screen::SetResolution(Resolution resolution) {
  resolution = {std::max(resolution.width, 1), std::max(resolution.height, 1)};
  if (!window) {
    screenSize = resolution;
    fullscreen = false;
    return;
  }
  if (!offscreen) {
    SetFullscreen(false);
    const Resolution points = ShrinkToDesktop({static_cast<int>(resolution.width / pixelsPerPoint),
                                               static_cast<int>(resolution.height / pixelsPerPoint)});
    SDL_SetWindowSize(window, points.width, points.height);
  } else {
    fullscreen = false;
    if (resolution != screenSize) ReplaceOffscreenWindow(resolution);
  }
  Display::Refresh();
}

}  // namespace Engine
