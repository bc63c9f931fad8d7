#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares `enum class Name : int32_t` together with its table of names, at namespace scope:
//   NAMED_ENUM(Page, None = -1, Main, Shop = 10);
// A member's value is a whole number or the name of an earlier member.
#define NAMED_ENUM(Name, ...)                                                     \
  enum class Name : int32_t { __VA_ARGS__ };                                      \
  [[maybe_unused]] constexpr const char* MembersOf(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { MembersOf(value); };

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int32_t value;
  };

  explicit EnumTable(std::string_view declaration);

  // The first member with that value, or the number itself when there is none.
  std::string Name(int32_t value) const;
  std::optional<int32_t> Parse(std::string_view name) const;

  std::vector<Member> members;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(MembersOf(E{}));
  return table;
}

template <NamedEnum E>
std::string NameOf(E value) {
  return TableOf<E>().Name(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = TableOf<E>().Parse(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const auto& member : TableOf<E>().members) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(fmt::format_parse_context& context) const { return context.begin(); }
  auto format(E value, fmt::format_context& context) const {
    // Not format_to: that would compile all of fmt again in every file that logs an enumeration.
    auto out = context.out();
    for (const char letter : Engine::NameOf(value)) *out++ = letter;
    return out;
  }
};
