#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Bake::Art {

struct Element {
  // Null when the element has no such attribute.
  const std::string* Find(std::string_view name) const;

  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string place;  // "file:line", for messages
};

// Reads XML that has elements, attributes and comments but no text. Throws std::runtime_error.
std::vector<Element> ParseMarkup(std::string_view text, const std::string& fileName);

}  // namespace Bake::Art
