#pragma once

#include "engine/prelude.h"

// Components without behaviour, which templates may carry.
namespace Qavo {

class PortalsController : public Component {};
class ProfileCards : public Component {};

// In a namespace of its own, to stay out of the way of test code.
namespace Markers {
class Test : public Component {};
}  // namespace Markers

}  // namespace Qavo
