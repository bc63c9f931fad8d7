#pragma once

namespace Qavo::Sniper {

void Register();

}  // namespace Qavo::Sniper
