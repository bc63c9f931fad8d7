#pragma once

namespace Qavo::Craft {

void Register();

}  // namespace Qavo::Craft
