/*
 * Reads a whole property in one request and copies it into a vector, so that callers have no Xlib
 * memory to free.
 */
#include "engine/platform/x11/window_property.h"

namespace Engine::X11 {

std::optional<std::vector<unsigned long>> WindowProperty(::Display* display, ::Window window, Atom name,
                                                         Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, name, 0, 4096, False, type, &actualType, &format, &count, &left,
                         &data) != Success)
    return std::nullopt;
  std::vector<unsigned long> items;
  if (data && actualType == type && format == 32) {
    // Xlib stores 32-bit items as longs, 8 bytes each on 64-bit Linux, so a uint32_t pointer would
    // misread them.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

}  // namespace Engine::X11
