#pragma once

#include <string_view>

namespace Qavo::Merge {

// The records that the code knows by name.
inline constexpr std::string_view kGold = "resources.gold";
inline constexpr std::string_view kGems = "resources.gems";
inline constexpr std::string_view kAds = "resources.ads";
inline constexpr std::string_view kMainTutorial = "tutorials.main";

}  // namespace Qavo::Merge
