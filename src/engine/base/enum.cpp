/*
 * Builds a table of names and values from the text of an enumeration's member list, and searches
 * it in both directions. The names are views into that text, which must outlive the table.
 */
#include "engine/base/enum.h"

#include <algorithm>

namespace Engine {
namespace {

std::string_view Trim(std::string_view text) {
  // Text of nothing but spaces comes out empty, as both searches then find nothing.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
  int32_t next = 0;
  while (!declaration.empty()) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
    const size_t equals = member.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view written = Trim(member.substr(equals + 1));
      const auto earlier = Parse(written);
      // Base 0 also takes hexadecimal, so 0x10 is 16.
      next = earlier ? *earlier : std::stoi(std::string(written), nullptr, 0);
    }
    // As in C++, "None = -1, Main, Shop = 10" gives -1, 0 and 10.
    if (const auto name = Trim(member.substr(0, equals)); !name.empty()) members.push_back({name, next++});
  }
}

std::string EnumTable::Name(int32_t value) const {
  const auto found = std::ranges::find(members, value, &Member::value);
  return found != members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int32_t> EnumTable::Parse(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found != members.end() ? std::optional(found->value) : std::nullopt;
}

}  // namespace Engine
