#pragma once

namespace Qavo {

// Lets content name the core's components and records. Further calls do nothing.
void RegisterCore();

}  // namespace Qavo
