#pragma once

#include "engine/prelude.h"

// A box that lies over the current page has the cancel key to itself, so that one press closes only the box.
namespace Qavo::Modal {

void Opened(Component* box);
// The box still has the key for the rest of this frame.
void Closed(Component* box);

// Whether the key belongs to a box other than `listener`.
bool KeepsCancelFrom(const Component* listener);

}  // namespace Qavo::Modal
