#pragma once

#include <string>

#include "engine/base/math.h"

namespace Engine {

// One thing the player or the window system did. SDL's events are turned into these, and scripts and tests
// make their own (Input::Inject). Positions are screen pixels from the bottom left.
struct InputEvent {
  enum class Kind {
    KeyDown,  // text: the key's name, or "MouseLeft", "MouseRight", "MouseMiddle"; again while held: a repeat
    KeyUp,
    Text,        // text: what was typed, UTF-8
    MouseMove,   // vector: the new position
    MouseLook,   // vector: relative motion in pixels, y up
    Wheel,       // vector: notches; y is positive away from the player
    FingerDown,  // finger (0 or more), vector: the position
    FingerMove,
    FingerUp,
    FocusGained,
    FocusLost,  // lets go of every key and cancels every touch
    Suspended,  // the window was minimised or the app went to the background
    Resumed,
    Resized,  // vector: the new size in pixels
    Quit,
  };

  Kind kind;
  std::string text{};
  Vec2 vector{0, 0};
  int finger = 0;

  static InputEvent KeyDown(std::string key) { return {Kind::KeyDown, std::move(key)}; }
  static InputEvent KeyUp(std::string key) { return {Kind::KeyUp, std::move(key)}; }
  static InputEvent Text(std::string typed) { return {Kind::Text, std::move(typed)}; }
  static InputEvent MouseMove(Vec2 position) { return {Kind::MouseMove, {}, position}; }
  static InputEvent MouseLook(Vec2 motion) { return {Kind::MouseLook, {}, motion}; }
  static InputEvent Wheel(float notches) { return {Kind::Wheel, {}, {0, notches}}; }
  static InputEvent FingerDown(Vec2 position, int id = 0) { return {Kind::FingerDown, {}, position, id}; }
  static InputEvent FingerMove(Vec2 position, int id = 0) { return {Kind::FingerMove, {}, position, id}; }
  static InputEvent FingerUp(Vec2 position, int id = 0) { return {Kind::FingerUp, {}, position, id}; }
};

}  // namespace Engine
