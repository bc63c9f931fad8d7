#include "engine/platform/x11/connection_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/core.h>

#include <atomic>

#include "engine/platform/application.h"

namespace Engine::X11 {
namespace {

// 0 while nothing is lost, else 1 + Loss.
std::atomic<int> lost{0};
// Of the first failed request.
std::atomic<int> failedError{0}, failedRequest{0}, failedMinor{0};

void Lose(Loss loss) {
  int none = 0;
  if (lost.compare_exchange_strong(none, 1 + static_cast<int>(loss))) Application::Quit();
}

int OnError(::Display*, XErrorEvent* event) {
  HearError(event->error_code, event->request_code, event->minor_code);
  return 0;
}

// Xlib's own handler of a lost connection ends the process itself. Returning from this one leads Xlib on to
// the display's exit handler, which it would otherwise end the process in.
int OnConnectionLost(::Display*) {
  HearConnectionLost();
  return 0;
}

// Returning leaves the connection marked as broken, and each later call on it fails at once.
void OnConnectionLostExit(::Display*, void*) { HearConnectionLost(); }

}  // namespace

void WatchConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // The library's own handler of errors would end the process too, once it has put the display's mode back;
  // the game only ever fills the desktop, so there is none to put back. The library sets handlers of its own
  // around requests that may fail, and puts this one back after them.
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionLost);
  XSetIOErrorExitHandler(info.info.x11.display, OnConnectionLostExit, nullptr);
}

std::optional<Loss> Lost() {
  const int value = lost.load();
  if (value == 0) return std::nullopt;
  return static_cast<Loss>(value - 1);
}

std::string DescribeLoss() {
  const std::optional<Loss> loss = Lost();
  if (!loss) return "";
  if (*loss == Loss::Connection) return "the connection to the display was lost";
  return fmt::format("the display refused a request (error {}, request {}.{}): the window is gone",
                     failedError.load(), failedRequest.load(), failedMinor.load());
}

void HearError(int code, int major, int minorCode) {
  if (lost.load() == 0) {
    failedError = code;
    failedRequest = major;
    failedMinor = minorCode;
  }
  Lose(Loss::Window);
}

void HearConnectionLost() { Lose(Loss::Connection); }

void ForgetLoss() {
  lost = 0;
  failedError = failedRequest = failedMinor = 0;
}

}  // namespace Engine::X11
