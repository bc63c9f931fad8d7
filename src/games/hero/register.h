#pragma once

namespace Qavo::Hero {

// Lets content name the hero game's records, play objects and windows.
void Register();

}  // namespace Qavo::Hero
