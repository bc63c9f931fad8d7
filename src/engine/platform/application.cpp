/*
 * Keeps the program's process-wide state behind free functions. Quit and the signal handler set
 * one shared flag, which stays set until CancelQuit or the Reset system clears it. Reports of
 * focus and suspension update their flags, then raise the signal, or pause the scene and save the
 * settings. RegisterPlatform adds the systems that save regularly and restore the starting state.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/settings_store.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

volatile std::sig_atomic_t quitRequested = 0;
bool hasFocus = true;
bool isSuspended = false;
bool runsInBackground = true;
std::string streamingFolder = ".";
std::function<void(const std::string&)> addressOpener;

// Any byte up to the space, so also a tab or line break, refuses the address. Letters are taken as
// unsigned, or UTF-8 bytes above 127 could count as negative and be refused too. The prefix is
// case-sensitive.
bool IsWebAddress(const std::string& address) {
  const bool plain =
      std::none_of(address.begin(), address.end(), [](unsigned char letter) { return letter <= ' '; });
  return plain && (address.starts_with("http://") || address.starts_with("https://"));
}

}  // namespace

namespace Application {

void Quit() { quitRequested = 1; }
bool IsQuitRequested() { return quitRequested != 0; }
void CancelQuit() { quitRequested = 0; }

void QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { quitRequested = 1; };
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
  // SIGHUP comes when the terminal that started the game closes: the player's progress is saved all the same.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

std::string Version() { return QAVO_VERSION; }
bool IsMobile() { return PlatformName() == "Android" || PlatformName() == "iOS"; }
std::string PlatformName() { return SDL_GetPlatform(); }

bool HasFocus() { return hasFocus; }
bool IsSuspended() { return isSuspended; }
Signal<>& FocusLost() {
  static Signal<> signal;
  return signal;
}

void ReportFocus(bool focused) {
  // Only a change from focused to unfocused raises the signal, and HasFocus() is already false
  // when listeners run.
  if (std::exchange(hasFocus, focused) && !focused) FocusLost()();
}

void ReportSuspended(bool suspended) {
  if (std::exchange(isSuspended, suspended) == suspended) return;
  Scene::SetPaused(suspended);
  SettingsStore::Save();  // a suspended app may be ended without a word
}

void SetRunInBackground(bool run) { runsInBackground = run; }
bool RunsInBackground() { return runsInBackground; }

void SetStreamingFolder(std::string path) { streamingFolder = std::move(path); }
const std::string& StreamingFolder() { return streamingFolder; }

bool OpenAddress(const std::string& address) {
  if (!IsWebAddress(address)) {
    Log::Warning("'{}' is not a web address and was not opened", address);
    return false;
  }
  if (addressOpener) {
    addressOpener(address);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open '{}': {}", address, SDL_GetError());
    return false;
  }
  return true;
}

void SetAddressOpener(std::function<void(const std::string&)> opener) { addressOpener = std::move(opener); }

}  // namespace Application

void RegisterPlatform() {
  Scene::AddSystem(Phase::Input, [sinceSave = 0.0f]() mutable {
    // The time left over is dropped: with frames of 0.4 s the sum reaches 1.2 on the third, so
    // saves come 1.2 s apart.
    sinceSave += Time::UnscaledDelta();
    if (sinceSave < 1) return;
    sinceSave = 0;
    SettingsStore::Save();
  });
  Scene::AddSystem(Phase::Reset, [] {
    Application::CancelQuit();
    // Set directly, so a reset raises no signal and runs no pause hooks.
    hasFocus = true;
    isSuspended = false;
  });
}

}  // namespace Engine
