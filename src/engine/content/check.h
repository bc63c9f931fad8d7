#pragma once

#include "engine/content/resources.h"

namespace Engine::Resources {

// CheckAll for the files that a chosen source has, and whatever they use.
int CheckFiles(const std::function<bool(const ResourceSource&)>& chosen);

}  // namespace Engine::Resources
