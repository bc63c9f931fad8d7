#pragma once

#include <gtest/gtest.h>

#include "core/types/reference_type.h"
#include "support/world.h"

namespace Qavo {

class ProfileBase;

// Runs a game's system objects on a data folder of the test's own. Register the game's classes first; core's
// are registered here.
class GameFixture : public ::testing::Test {
 protected:
  // `name` is a folder of content/ or tests/content/.
  explicit GameFixture(std::string name = "testgame");
  ~GameFixture() override;

  // Creates the system objects; they start in the next frame.
  void Launch();
  // Steps until the profile has loaded, launching first if need be. Throws when it never does.
  void Boot();
  // Quits as the player would. The data folder stays.
  void Shutdown();
  void Restart();
  // Moves the calendar on without playing, and runs one frame so that the game sees it.
  static void SkipTime(double seconds);

  static ProfileBase* Profile();
  // The file in which the game keeps a collection.
  std::string FileOf(ReferenceType type) const;
  // How many lines of the log so far hold that text.
  int Logged(std::string_view text) const;

  const std::string game;
  const std::string dataFolder;
  // When not empty, the only templates of "SystemInstantiator" (or else of "Services") that Launch creates,
  // in this order.
  std::vector<std::string> onlyServices;
  std::vector<std::string> log;

 private:
  Object listener;
  bool running = false;
};

}  // namespace Qavo
