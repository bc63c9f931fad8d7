/*
 * Keeps a table of pilot makers by game and mode, which registrations fill and MakePilot reads.
 */
#include "drive/pilots.h"

#include <map>

namespace Qavo::Drive {
namespace {

std::map<std::pair<std::string, std::string>, PilotMaker, std::less<>>& Makers() {
  // Built at its first use, so a static registration in another source file can run at any point
  // of start-up.
  static std::map<std::pair<std::string, std::string>, PilotMaker, std::less<>> makers;
  return makers;
}

}  // namespace

PilotRegistration::PilotRegistration(std::string game, std::string mode, PilotMaker make) {
  Makers()[{std::move(game), std::move(mode)}] = std::move(make);
}

std::unique_ptr<Pilot> MakePilot(std::string_view game, std::string_view mode) {
  const auto found = Makers().find(std::pair{std::string(game), std::string(mode)});
  return found == Makers().end() ? nullptr : found->second();
}

}  // namespace Qavo::Drive
