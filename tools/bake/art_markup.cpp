/*
 * Parses markup into a tree of elements in a single pass. Children and RestOfElement call each
 * other, once per level of nesting, and consume one shared view of the text. All consumption goes
 * through Advance, which counts line breaks so that errors and elements can name their line.
 * Attribute values are kept as written, without decoding entities.
 */
#include "art_markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Bake::Art {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const std::string& fileName) : text(text), fileName(fileName) {}

  // Up to and including the end tag of `parent`, or to the end of the text when that is empty.
  std::vector<Element> Children(std::string_view parent) {
    std::vector<Element> children;
    for (;;) {
      SkipBlanks();
      if (text.empty() && parent.empty()) return children;
      if (text.empty()) Fail(fmt::format("<{}> is not closed", parent));
      // The longer marks are tried first, because "<" begins both of them.
      if (Take("<!--")) {
        Until("-->");
      } else if (Take("</")) {
        // The match is exact, so an end tag with a blank before its ">" is refused.
        if (Until(">") != parent) Fail(fmt::format("expected </{}>", parent));
        return children;
      } else if (Take("<")) {
        children.push_back(RestOfElement());
      } else {
        Fail("text outside a tag");
      }
    }
  }

 private:
  Element RestOfElement() {
    Element element;
    // Noted before the attributes are read, so it names the line where the tag starts.
    element.place = Place();
    element.tag = Name();
    for (;;) {
      SkipBlanks();
      if (Take("/>")) return element;
      if (Take(">")) break;
      std::string name = Name();
      if (!Take("=\"")) Fail(fmt::format("expected =\" after {}", name));
      element.attributes.emplace_back(std::move(name), Until("\""));
    }
    element.children = Children(element.tag);
    return element;
  }

  std::string Name() {
    const auto end = std::find_if_not(text.begin(), text.end(), [](unsigned char letter) {
      return std::isalnum(letter) || letter == '-' || letter == '_' || letter == ':';
    });
    if (end == text.begin()) Fail("expected a name");
    return std::string(Advance(static_cast<size_t>(end - text.begin())));
  }

  // Returns what precedes the mark, but moves past the mark too.
  std::string_view Until(std::string_view mark) {
    const size_t at = text.find(mark);
    if (at == text.npos) Fail(fmt::format("{} is missing", mark));
    return Advance(at + mark.size()).substr(0, at);
  }

  // Marks are not empty, so the second half is true whenever it runs; it is there to advance.
  bool Take(std::string_view mark) { return text.starts_with(mark) && !Advance(mark.size()).empty(); }
  // When only blanks remain the search gives npos, which min turns into the whole length.
  void SkipBlanks() { Advance(std::min(text.find_first_not_of(" \t\r\n"), text.size())); }

  std::string_view Advance(size_t count) {
    const std::string_view passed = text.substr(0, count);
    line += std::count(passed.begin(), passed.end(), '\n');
    text.remove_prefix(count);
    return passed;
  }

  std::string Place() const { return fmt::format("{}:{}", fileName, line); }
  [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error(Place() + ": " + what); }

  std::string_view text;
  const std::string& fileName;
  ptrdiff_t line = 1;
};

}  // namespace

// The first of duplicate attributes wins. The pointer leads into this element, so it lasts only as
// long as the attributes stay unchanged.
const std::string* Element::Find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::vector<Element> ParseMarkup(std::string_view text, const std::string& fileName) {
  return Parser(text, fileName).Children("");
}

}  // namespace Bake::Art
