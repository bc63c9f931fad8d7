#pragma once

namespace Engine {

// Registers every engine module's components, assets and systems. Further calls do nothing.
void Install();

}  // namespace Engine
