#pragma once

namespace Qavo::Merge {

// Lets content name the merge game's records and components.
void Register();

}  // namespace Qavo::Merge
