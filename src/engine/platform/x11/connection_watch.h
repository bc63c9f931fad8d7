#pragma once

#include <optional>
#include <string>

struct SDL_Window;

// Left to itself, Xlib ends the process with exit() in the middle of a frame when the window is destroyed
// from outside (a window manager's kill, xdotool windowclose) or the server goes away, and the static
// destructors then free what the audio, worker and renderer threads still use. The watch hears of it instead
// and asks the main loop to quit after the frame; the program saves as a close does and then ends at once
// (Lost tells it to). Elsewhere (offscreen, Wayland) nothing is heard.
namespace Engine::X11 {

// Takes over from Xlib where it would end the process. Call once the window is made.
void WatchConnection(SDL_Window* window);

enum class Loss {
  Window,      // a request failed, as those on a window destroyed from outside do
  Connection,  // the server closed the connection or went away
};

// What was lost, once anything was; the first loss stays.
std::optional<Loss> Lost();
// One line for the log: what was lost, and of a failed request, which one.
std::string DescribeLoss();

// What Xlib's handlers pass on: an error's code and the request that failed, or a connection lost. They
// touch no display and allocate nothing, so they may come on any thread. For the tests too.
void HearError(int errorCode, int request, int minor);
void HearConnectionLost();
// Forgets a loss; for the tests.
void ForgetLoss();

}  // namespace Engine::X11
