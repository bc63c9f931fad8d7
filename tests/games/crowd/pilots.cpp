// The crowd game's players for scripts.

#include "drive/pilots.h"
#include "games/crowd/autopilot.h"
#include "games/crowd/person_pilot.h"

namespace Qavo::Crowd {
namespace {

// Fits Autopilot to the interface that scripts drive; each pilot owns its own.
class CrowdPilot : public Drive::Pilot {
 public:
  explicit CrowdPilot(Autopilot::Mode mode) : autopilot(mode) {}
  void Steer() override { autopilot.Steer(); }

 private:
  Autopilot autopilot;
};

// The mode is captured by value, so the maker can outlive this call.
Drive::PilotMaker Maker(Autopilot::Mode mode) {
  return [mode] { return std::make_unique<CrowdPilot>(mode); };
}

// Built during static initialisation, with the game's name and the pilot's.
const Drive::PilotRegistration kCareful("crowd", "careful", Maker(Autopilot::Mode::Careful));
const Drive::PilotRegistration kRival("crowd", "rival", Maker(Autopilot::Mode::Rival));
const Drive::PilotRegistration kSlow("crowd", "slow", Maker(Autopilot::Mode::Slow));

class PersonCrowdPilot : public Drive::Pilot {
 public:
  void Steer() override { person.Steer(); }

 private:
  // Default seed, so each new pilot starts the same random series. Destroying it releases a mouse
  // button still held.
  PersonPilot person;
};
const Drive::PilotRegistration kPerson("crowd", "person",
                                       [] { return std::make_unique<PersonCrowdPilot>(); });

}  // namespace
}  // namespace Qavo::Crowd
