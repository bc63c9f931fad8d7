#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// A piece of outside input (a key, a name, a line of a file) as a log line may quote it: at most `most`
// bytes, cut at the start of a character and followed by how much was left out, with control characters shown
// as
// "?". No file can thus make a line unbounded, or forge another.
std::string Excerpt(std::string_view text, size_t most = 60);

}  // namespace Engine
