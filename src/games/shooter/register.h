#pragma once

namespace Qavo::Shooter {

void Register();

}  // namespace Qavo::Shooter
