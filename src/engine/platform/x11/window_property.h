#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace Engine::X11 {

// A window's property `name` of `type` in 32-bit items, which Xlib hands out as longs: empty when it is of
// another type or format, none when the server could not be asked.
std::optional<std::vector<unsigned long>> WindowProperty(::Display* display, ::Window window, Atom name,
                                                         Atom type);

}  // namespace Engine::X11
