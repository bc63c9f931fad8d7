#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/input/input_event.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen, or the mouse while its left button is held and the cursor is not locked.
// A touch has one phase a frame: a tap shorter than a frame is Began in one and Ended in the next.
struct Touch {
  static constexpr int kMouse = -1;

  int id = 0;  // stable from Began to Ended
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // screen pixels from the bottom left
  Vec2 delta{0, 0};     // since the previous frame

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Locked hides the cursor and holds the pointer in the window, for mouse-look. The pointer is never held
// while the window has no focus, is minimised or game time stands still (a pause), whatever was asked.
enum class CursorLock { None, Locked };

// What the player is doing. Every answer is constant within a frame.
namespace Input {

// Keys go by SDL's name for their place on the keyboard, in any case ("W", "Escape", "Left Shift", "F8",
// "`"), mouse buttons by these names. The first finger also works the left button and the mouse position.
inline constexpr std::string_view kMouseLeft = "MouseLeft";
inline constexpr std::string_view kMouseRight = "MouseRight";
inline constexpr std::string_view kMouseMiddle = "MouseMiddle";

bool IsKeyName(std::string_view key);
// A key pressed and released within one frame is down, held and up in that frame.
bool KeyDown(std::string_view key);
bool KeyHeld(std::string_view key);
bool KeyUp(std::string_view key);
// Down, or repeated by the system while held: for moving a caret or deleting text.
bool KeyRepeated(std::string_view key);
bool AnyKeyDown();

// Named buttons and axes, from the resource "Input/Bindings". An unknown name is a content fault.
bool ButtonDown(std::string_view button);
bool ButtonHeld(std::string_view button);
bool ButtonUp(std::string_view button);
// Key axes ease towards -1, 0 or 1 and their raw value jumps there; mouse and wheel axes are this frame's
// motion.
float Axis(std::string_view axis);
float RawAxis(std::string_view axis);

// In the order they began.
std::span<const Touch> Touches();
// When off, only the first finger counts. On by default.
void SetMultiTouch(bool enabled);

Vec2 MousePosition();            // screen pixels from the bottom left, held or not
Vec2 Wheel();                    // notches of this frame; y is positive away from the player
const std::string& TypedText();  // UTF-8 typed in this frame

// Set while a text field has the focus: named buttons and axes then ignore the keyboard, so typing "w" walks
// nobody.
void SetTyping(bool typing);
bool IsTyping();

void SetCursorLock(CursorLock lock);
// What holds now: the asked-for lock, unless one of the reasons above frees the pointer.
CursorLock GetCursorLock();
void SetCursorVisible(bool visible);

// This frame's events in order, for code that keeps its own state (the debug GUI).
std::span<const InputEvent> Events();
// Queues an event for the next frame, at the point where SDL's own enter.
void Inject(InputEvent event);

}  // namespace Input

// Takes in SDL's events (once its video or event subsystem is up) and the injected ones at the start of each
// frame.
void RegisterInput();

}  // namespace Engine
