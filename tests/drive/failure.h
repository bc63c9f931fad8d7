#pragma once

#include <stdexcept>

namespace Qavo::Drive {

// A line of a script did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A line is not in the script language.
struct BadUsage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Qavo::Drive
