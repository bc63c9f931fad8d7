#pragma once

#include "engine/scene/component.h"

// A box that lies over the current page, a dialog or an open list, has the cancel key to itself, so that one
// press closes only the topmost box. A box holds the key while its object is active and for the rest of the
// frame in which it closed; boxes opened later lie above those opened earlier.
namespace Engine::Modal {

void Opened(Component* box);
void Closed(Component* box);

// Whether the key belongs to a box other than `listener`.
bool KeepsCancelFrom(const Component* listener);

}  // namespace Engine::Modal
