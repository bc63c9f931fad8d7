/*
 * Queues changes and merges them into the touches once a frame, holding back those that would give
 * a touch a second phase.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace Engine {

void TouchTracker::CancelAll() {
  // Dropping the queue also forgets presses that never began a touch.
  waiting.clear();
  for (const Touch& touch : touches) waiting.push_back({touch.id, TouchPhase::Canceled, touch.position});
}

void TouchTracker::NextFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
  std::erase_if(waiting, [this](const Touch& change) { return Apply(change); });
}

bool TouchTracker::Apply(const Touch& change) {
  const auto touch =
      std::find_if(touches.begin(), touches.end(), [&](const Touch& other) { return other.id == change.id; });
  if (touch == touches.end()) {
    if (change.phase == TouchPhase::Began && (multiTouch || touches.empty())) touches.push_back(change);
    return true;
  }
  // For a tap within one frame, Ended finds Began and waits; next frame the touch is Stationary
  // and takes it.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  touch->delta += change.position - touch->position;
  touch->position = change.position;
  if (change.IsOver()) {
    touch->phase = change.phase;
  } else if (touch->delta != Vec2(0, 0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace Engine
