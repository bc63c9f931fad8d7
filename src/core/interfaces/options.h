#pragma once

#include <utility>
#include <vector>

#include "core/registry/static_type.h"
#include "engine/prelude.h"

// What the player's options are, for the services below the settings screen that follow them.
namespace Qavo {

NAMED_ENUM(OptionType, None = -1, Language = 0, Subtitles = 1, SpeechSound = 2, MusicSound = 3,
           CommonSound = 4, BattleSound = 5, Resolution = 6, Quality = 7, Gamma = 8, Contrast = 9,
           Brightness = 10, About = 11, FullScreen = 12, InterfaceSound = 13, MouseSensitivity = 14);
NAMED_ENUM(OptionsGroupType, Empty = -1, Game = 0, Sound = 1, Video = 2, About = 3, Controls = 4);

class IOptions {
 public:
  static constexpr StaticType kKey = StaticType::Options;
  virtual ~IOptions() = default;

  // 0 when there is no such option.
  virtual float GetValue(OptionType type) const = 0;
  // The options of a group, each type once, by rising type.
  virtual std::vector<std::pair<OptionType, float>> GroupValues(OptionsGroupType group) const = 0;
  // Sends OptionApply [OptionType, float] for each option of the group.
  virtual void RequestOptions(OptionsGroupType group) = 0;
};

}  // namespace Qavo
