/*
 * Splits a script line into words up front, then hands them out through a cursor.
 */
#include "drive/words.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "drive/failure.h"

namespace Qavo::Drive {

Words::Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  // The '#' check runs at the start of a word, so a#b stays one word.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
    words.push_back(word);
}

std::string Words::Take() {
  if (Empty()) throw BadUsage("a word is missing");
  return words[next++];
}

double Words::TakeNumber() { return ToNumber(Take()); }

bool Words::Skip(std::string_view word) {
  const bool found = !Empty() && words[next] == word;
  next += found;
  return found;
}

void Words::ExpectEnd() const {
  if (!Empty()) throw BadUsage("\"" + words[next] + "\" is one word too many");
}

double ToNumber(const std::string& word) {
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // strtod on "" leaves end at the terminator, hence the test for empty; isfinite refuses "inf"
  // and 1e999.
  if (word.empty() || *end != '\0' || !std::isfinite(number))
    throw BadUsage("\"" + word + "\" is not a number");
  return number;
}

}  // namespace Qavo::Drive
