#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/object.h"

namespace Engine {

template <class T>
class Fields;

NAMED_ENUM(AxisSource, Keys = 0, MouseX = 1, MouseY = 2, Wheel = 3);

struct AxisBinding {
  static void Describe(Fields<AxisBinding>& fields);

  AxisSource source = AxisSource::Keys;
  std::vector<std::string> negative, positive;  // key names
  float speed = 6;                              // units a second at which keys move the smoothed value
  float scale = 1;                              // of a pixel or a notch
};

// The keys behind each named button and axis.
class InputBindings : public SharedObject {
 public:
  static void Describe(Fields<InputBindings>& fields);

  std::map<std::string, std::vector<std::string>> buttons;
  std::map<std::string, AxisBinding> axes;
};

}  // namespace Engine
