/*
 * Lists the members of the two binding classes that content may set. All are optional, so leaving
 * one out is no fault and keeps its present value.
 */
#include "engine/input/bindings.h"

#include "engine/content/fields.h"

namespace Engine {

void AxisBinding::Describe(Fields<AxisBinding>& fields) {
  fields.Optional("source", &AxisBinding::source)
      .Optional("negative", &AxisBinding::negative)
      .Optional("positive", &AxisBinding::positive)
      .Optional("speed", &AxisBinding::speed)
      .Optional("scale", &AxisBinding::scale);
}

void InputBindings::Describe(Fields<InputBindings>& fields) {
  fields.Optional("buttons", &InputBindings::buttons).Optional("axes", &InputBindings::axes);
}

}  // namespace Engine
