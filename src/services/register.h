#pragma once

namespace Qavo {

// Makes the app services and their data assets known to content.
void RegisterServices();

}  // namespace Qavo
