#pragma once

namespace Qavo::Paint {

void Register();

}  // namespace Qavo::Paint
