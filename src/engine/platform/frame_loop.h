#pragma once

#include <functional>

// The player's main loop: a frame, drawn and shown, then a wait for the next one.
namespace Engine::FrameLoop {

// Runs frames until a quit is asked or `after` returns true. `after` is called once a frame, with whether
// that frame was drawn. Frames keep to the target rate (the display's pace when it has none), and while
// something loads they run back to back, drawing only those that the display is due for.
void Run(const std::function<bool(bool drawn)>& after);

// Said by whatever loads a piece a frame behind a still loading screen, for as long as it does.
void SetLoading(bool loading);
bool IsLoading();

// True while Run has yet to draw two frames with nothing loading, the first page of a launch and the frame
// after it: what that page does not show can wait until then. False outside Run.
bool IsLaunching();

}  // namespace Engine::FrameLoop
