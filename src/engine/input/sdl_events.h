#pragma once

#include <string_view>
#include <vector>

#include "engine/input/input.h"

// The input module's side that talks to SDL. All of it is harmless without a window.
namespace Engine::SdlEvents {

// Appends what happened since the last call.
void Poll(std::vector<InputEvent>& events);
void ApplyCursor(CursorLock lock, bool visible);
// A number below kKeyCount for a key or mouse button, or 0 for an unknown name.
int KeyCode(std::string_view name);

inline constexpr int kKeyCount = 520;
inline constexpr int kMouseLeftCode = 512;  // then right and middle; keyboard keys are below

}  // namespace Engine::SdlEvents
