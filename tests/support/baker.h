#pragma once

#include <string>

namespace Testing {

// Runs the real qavo-bake in `folder`, leaving its complaints in the file "errors" there. False when it
// fails.
bool RunBaker(const std::string& folder, const std::string& recipe, const std::string& output);

}  // namespace Testing
