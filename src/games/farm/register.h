#pragma once

namespace Qavo::Farm {

void Register();

}  // namespace Qavo::Farm
