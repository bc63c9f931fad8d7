#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Bake::Art {

// Numbers and colours alike are kept as their text.
using Values = std::map<std::string, std::string, std::less<>>;

// Replaces each {expression} in the text. The definitions of the gradients it asks for are added to
// `gradients`, whose positions are their ids ("g0", "g1"...). Throws std::runtime_error.
std::string Evaluate(std::string_view text, const Values& values, std::vector<std::string>& gradients);

// Throws std::runtime_error for a text that is not a number.
double NumberOf(const std::string& text);

}  // namespace Bake::Art
