#pragma once

namespace Qavo::Tanks {

void Register();

}  // namespace Qavo::Tanks
