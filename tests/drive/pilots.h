#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Qavo::Drive {

// A game's own player, for what a script cannot do between its lines: it steers before each frame, as a
// player with reflexes would, until the script lets go. The script command `pilot MODE` starts one.
class Pilot {
 public:
  virtual ~Pilot() = default;
  virtual void Steer() = 0;
};

using PilotMaker = std::function<std::unique_ptr<Pilot>()>;

// For a static object in a game's test code.
struct PilotRegistration {
  PilotRegistration(std::string game, std::string mode, PilotMaker make);
};

// Null when the game has no pilot of that mode.
std::unique_ptr<Pilot> MakePilot(std::string_view game, std::string_view mode);

}  // namespace Qavo::Drive
