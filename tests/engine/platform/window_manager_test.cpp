#include "engine/platform/x11/window_manager.h"

#include <gtest/gtest.h>

#include <optional>

namespace Engine {
namespace {

// Each step is what the manager shows and what the game has asked for, and the change the game should follow.
TEST(WindowManager, OnlyAChangeThatTheManagerMadeOnItsOwnIsFollowed) {
  struct Step {
    bool shown, asked;
    std::optional<bool> followed;
  };
  const Step steps[] = {
      {false, false, std::nullopt},  // an unrelated change of state (hidden, focused...)
      {false, true, std::nullopt},   // the game asked for full screen, which the manager has not shown yet
      {true, true, std::nullopt},    // and now has
      {true, true, std::nullopt},    // read again
      {false, true, false},          // the player left it through the manager
      {false, false, std::nullopt},
      {true, false, true},  // and went back in
      {true, true, std::nullopt},
      {true, false, std::nullopt},  // the game asked to leave, which the manager has not shown yet
      {false, false, std::nullopt},
  };
  WindowManager::FullscreenWatch watch;
  int number = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(watch.Follow(step.shown, step.asked), step.followed) << "step " << number;
    ++number;
  }
}

}  // namespace
}  // namespace Engine
