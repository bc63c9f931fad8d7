#pragma once

#include <span>
#include <vector>

#include "engine/input/input.h"

namespace Engine {

// Turns presses, moves and releases, however they fall among frames, into touches with one phase a frame.
class TouchTracker {
 public:
  void Press(int id, Vec2 position) { waiting.push_back({id, TouchPhase::Began, position}); }
  void Move(int id, Vec2 position) { waiting.push_back({id, TouchPhase::Moved, position}); }
  void Release(int id, Vec2 position) { waiting.push_back({id, TouchPhase::Ended, position}); }
  void CancelAll();

  // Applies what came since the last frame. What follows a touch's beginning or end waits for the next one.
  void NextFrame();
  std::span<const Touch> Touches() const { return touches; }

  bool multiTouch = true;

 private:
  // False when the change has to wait.
  bool Apply(const Touch& change);

  std::vector<Touch> touches;
  std::vector<Touch> waiting;
};

}  // namespace Engine
