/*
 * Fills in each {expression} of a text by recursive descent, with one method per level of
 * precedence. Comparison calls Sum, Sum calls Product and Product calls Atom, which goes back to
 * Comparison for parentheses and arguments. They all take what they read off the front of one
 * shared view, so the order of calls is the order of reading. Results travel as text and become
 * numbers or colours only where an operator or function needs them.
 */
#include "art_expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Bake::Art {
namespace {

using Rgb = std::array<double, 3>;
using Arguments = std::vector<std::string>;

constexpr double kDegree = std::numbers::pi / 180;

// Rounding happens at each step, not just at the end: 1/3 gives 0.333, and that times 3 gives
// 0.999. Adding 0.0 turns -0 into 0, which would otherwise print as "-0" and differ from "0" in a
// comparison.
std::string TextOf(double number) { return fmt::format("{}", std::round(number * 1000) / 1000 + 0.0); }

Rgb ColorOf(const std::string& text) {
  // Checked in full first, because stoi would accept a sign or a blank and stop quietly at a bad
  // digit.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    throw std::runtime_error(fmt::format("'{}' is not a colour such as #RRGGBB", text));
  }
  const auto channel = [&](size_t at) {
    return static_cast<double>(std::stoi(text.substr(at, 2), nullptr, 16));
  };
  return {channel(1), channel(3), channel(5)};
}

// A share of 0 gives `from` and 1 gives `to`; 0 to 255 at 0.5 is 127.5, written 80. Other shares
// extrapolate, so the clamp keeps each channel to two digits.
std::string Mix(const Rgb& from, const Rgb& to, double share) {
  std::string text = "#";
  for (size_t i = 0; i < from.size(); ++i) {
    text += fmt::format("{:02X}", std::lround(std::clamp(std::lerp(from[i], to[i], share), 0.0, 255.0)));
  }
  return text;
}

// Shade keeps its hue, and turns a little blue as shade under a sky does.
std::string Dark(const Rgb& color, double share) {
  // Squaring darkens weak channels more than strong ones: before the floor is added, 255 becomes
  // 51 but 128 only about 13.
  const auto deepen = [](double channel, double floor) { return channel * channel / 255 * 0.2 + floor; };
  return Mix(color, {deepen(color[0], 8), deepen(color[1], 10), deepen(color[2], 34)}, share);
}

// The same number in 0..1 for the same seed, on every machine.
double Noise(double seed) {
  // Seeds that agree to three decimals give the same number. Unsigned arithmetic wraps by
  // definition, for negative seeds too.
  auto bits = static_cast<uint32_t>(std::llround(seed * 1000)) * 2654435761u + 12345;
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 2246822519u;
  return (bits >> 8) / 16777216.0;
}

class Expression {
 public:
  Expression(std::string_view text, const Values& values, std::vector<std::string>& gradients)
      : text(text), values(values), gradients(gradients) {}

  // Anything left over is an error: "1 2" stops at "2". Trailing blanks are no problem, as the
  // last Take that failed has skipped them.
  std::string Whole() {
    std::string value = Comparison();
    if (!text.empty()) throw std::runtime_error(fmt::format("cannot read '{}'", text));
    return value;
  }

 private:
  // Equality compares text, so it works for colours and words, but a literal keeps its spelling:
  // 1.0 == 1 gives 0, while 1.0 + 0 == 1 gives 1. One comparison is read per level, so a chain
  // needs parentheses.
  std::string Comparison() {
    std::string left = Sum();
    if (Take("==")) return TextOf(left == Sum());
    if (Take("!=")) return TextOf(left != Sum());
    if (Take("<")) return TextOf(NumberOf(left) < NumberOf(Sum()));
    if (Take(">")) return TextOf(NumberOf(left) > NumberOf(Sum()));
    return left;
  }

  // The loop groups from the left: 10 - 3 - 2 is 7, then 5. A lone operand is returned untouched,
  // which lets colours and quoted words pass through.
  std::string Sum() {
    for (std::string left = Product();;) {
      if (Take("+")) {
        left = TextOf(NumberOf(left) + NumberOf(Product()));
      } else if (Take("-")) {
        left = TextOf(NumberOf(left) - NumberOf(Product()));
      } else {
        return left;
      }
    }
  }

  std::string Product() {
    for (std::string left = Atom();;) {
      if (Take("*")) {
        left = TextOf(NumberOf(left) * NumberOf(Atom()));
      } else if (Take("/")) {
        left = TextOf(NumberOf(left) / NumberOf(Atom()));
      } else if (Take("%")) {
        // The result has the sign of the left side: -7 % 3 is -1.
        left = TextOf(std::fmod(NumberOf(left), NumberOf(Atom())));
      } else {
        return left;
      }
    }
  }

  std::string Atom() {
    if (Take("-")) return TextOf(-NumberOf(Atom()));
    if (Take("'")) {
      // Without a closing quote this takes all the rest, and Expect then reports it.
      std::string quoted(text.substr(0, text.find('\'')));
      text.remove_prefix(quoted.size());
      Expect("'");
      return quoted;
    }
    if (Take("(")) {
      std::string inner = Comparison();
      Expect(")");
      return inner;
    }
    // One scan serves numbers, colours and names; the first character tells them apart below.
    const auto end = std::find_if_not(text.begin(), text.end(), [](unsigned char letter) {
      return std::isalnum(letter) || letter == '.' || letter == '#' || letter == '_';
    });
    std::string word(text.begin(), end);
    text.remove_prefix(word.size());
    if (word.empty()) throw std::runtime_error("a value is missing");
    if (!std::isalpha(static_cast<unsigned char>(word[0]))) return word;
    if (Take("(")) {
      Arguments arguments{Comparison()};
      while (Take(",")) arguments.push_back(Comparison());
      Expect(")");
      return Call(word, arguments);
    }
    const auto known = values.find(word);
    if (known == values.end()) throw std::runtime_error(fmt::format("'{}' has no value here", word));
    return known->second;
  }

  std::string Call(const std::string& function, const Arguments& arguments) {
    const auto is = [&](std::string_view name, size_t count) {
      return function == name && arguments.size() == count;
    };
    const auto number = [&](size_t index) { return NumberOf(arguments[index]); };
    const auto color = [&](size_t index) { return ColorOf(arguments[index]); };
    if (is("sin", 1)) return TextOf(std::sin(number(0) * kDegree));
    if (is("cos", 1)) return TextOf(std::cos(number(0) * kDegree));
    if (is("floor", 1)) return TextOf(std::floor(number(0)));
    if (is("noise", 1)) return TextOf(Noise(number(0)));
    if (is("min", 2)) return TextOf(std::min(number(0), number(1)));
    if (is("max", 2)) return TextOf(std::max(number(0), number(1)));
    if (is("dark", 2)) return Dark(color(0), number(1));
    if (is("light", 2)) return Mix(color(0), {255, 255, 255}, number(1));
    if (is("mix", 3)) return Mix(color(0), color(1), number(2));
    if (is("fade", 2)) return Gradient(R"(x1="0" y1="0" x2="0" y2="1")", arguments);
    if (is("across", 2)) return Gradient(R"(x1="0" y1="0" x2="1" y2="0")", arguments);
    // The index drops its sign and fraction and wraps round: pick(5, a, b, c) takes 5 % 3 = 2,
    // which is c.
    if (function == "pick" && arguments.size() > 1) {
      return arguments[1 + static_cast<size_t>(std::abs(number(0))) % (arguments.size() - 1)];
    }
    throw std::runtime_error(
        fmt::format("there is no function '{}' of {} values", function, arguments.size()));
  }

  std::string Gradient(std::string_view direction, const Arguments& ends) {
    std::string definition =
        fmt::format(R"({}><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/>)", direction,
                    ends[0], ends[1]);
    // Equal definitions share one id. The index is found before the push, so a new definition gets
    // the position it is about to fill.
    const auto index = std::find(gradients.begin(), gradients.end(), definition) - gradients.begin();
    if (index == std::ssize(gradients)) gradients.push_back(std::move(definition));
    return fmt::format("url(#g{})", index);
  }

  // Skips blanks even when the mark does not follow; Atom relies on that before it scans a word.
  bool Take(std::string_view mark) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
  }

  void Expect(std::string_view mark) {
    if (!Take(mark)) throw std::runtime_error(fmt::format("'{}' is missing", mark));
  }

  std::string_view text;
  const Values& values;
  std::vector<std::string>& gradients;
};

}  // namespace

double NumberOf(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // An empty text needs its own test, since strtod would leave `end` at the terminator as if all
  // had been read.
  if (text.empty() || *end || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("'{}' is not a number", text));
  }
  return number;
}

std::string Evaluate(std::string_view text, const Values& values, std::vector<std::string>& gradients) {
  std::string result;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    // The first '}' ends the expression, even inside quotes.
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error("'}' is missing");
    result += text.substr(0, open);
    result += Expression(text.substr(open + 1, close - open - 1), values, gradients).Whole();
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace Bake::Art
