#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Qavo::Drive {

// One line of a script, taken word by word. What is missing or malformed throws BadUsage.
class Words {
 public:
  explicit Words(std::string_view line);

  bool Empty() const { return next == words.size(); }
  std::string Take();
  double TakeNumber();
  double TakeNumber(double fallback) { return Empty() ? fallback : TakeNumber(); }
  // Takes the next word if it is this one.
  bool Skip(std::string_view word);
  void ExpectEnd() const;

 private:
  std::vector<std::string> words;
  size_t next = 0;
};

double ToNumber(const std::string& word);

}  // namespace Qavo::Drive
