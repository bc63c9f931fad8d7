#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Engine {

class SceneObject;

struct VisibleWidget {
  Handle<SceneObject> object;
  Area area;  // the part that is on screen (in the window, for what reaches it) and not clipped, in pixels
              // from the screen's bottom left
  std::string text;  // of its Text, without tags
  bool tappable;     // it takes taps or drags, and one at the middle of `area` would reach it
  bool overflows;    // its text sticks out of its rectangle
};

// Every object with a widget that the player can see, back to front. For tools and tests.
std::vector<VisibleWidget> VisibleWidgets();

void RegisterWidgets();

}  // namespace Engine
