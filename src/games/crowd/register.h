#pragma once

namespace Qavo::Crowd {

void Register();

}  // namespace Qavo::Crowd
