#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"

// The running program as the operating system sees it.
namespace Engine::Application {

// Asks the main loop to run the quit hooks and end after this frame. Closing the window does the same.
void Quit();
bool IsQuitRequested();
// For a driver that goes on after the game asked to quit.
void CancelQuit();
// Makes SIGINT, SIGTERM and SIGHUP ask to quit. A second one ends the process at once.
void QuitOnSignals();

std::string Version();
constexpr bool IsEditor() { return false; }
bool IsMobile();
// "Linux", "Android"...
std::string PlatformName();

bool HasFocus();
Signal<>& FocusLost();
// Minimised, or in the background on a phone.
bool IsSuspended();
// For the input module, which hears of these changes. A change of the second runs the pause hooks.
void ReportFocus(bool focused);
void ReportSuspended(bool suspended);
// Whether the main loop should keep stepping while the window has no focus. True by default.
void SetRunInBackground(bool run);
bool RunsInBackground();

// The read-only folder of files shipped beside the game (its bundles), with no slash at the end.
void SetStreamingFolder(std::string path);
const std::string& StreamingFolder();

// Opens an http(s) address in the player's browser, with no shell in between. Any other address is refused.
bool OpenAddress(const std::string& address);
// Hands accepted addresses to `opener` instead of the browser; an empty function restores the browser.
void SetAddressOpener(std::function<void(const std::string&)> opener);

}  // namespace Engine::Application

namespace Engine {

// Saves the settings store as frames go by.
void RegisterPlatform();

}  // namespace Engine
