#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/modes/tanks/register.h"

namespace Qavo::Tanks {
namespace {

double TankHeight(Drive::Driver& game) {
  return game.Run("find Champion").at(0)["position"].Items().at(1).AsDouble();
}

// A tap on the tank makes it hop and land with a thud; a drag across it only walks the camera round, and a
// tap beside it does nothing.
TEST(Tanks, TheTankHopsWhenTappedButNotWhenDragged) {
  Drive::Driver game({"tanks", &Register});
  game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil page Base\nwait 1");
  const double rest = TankHeight(game);
  const auto sounds = [&] { return game.Run("stats").at(0)["sounds_played"].AsInt(); };
  const int64_t before = sounds();

  game.Run("drag Champion 0.6,0.45\nwait 0.1");
  game.Run("tap 0.12,0.85\nwait 0.1");
  EXPECT_EQ(TankHeight(game), rest);
  EXPECT_EQ(sounds(), before);

  game.Run("tap Champion\nwait 0.1");
  EXPECT_GT(TankHeight(game), rest + 0.2);
  game.Run("wait 1");
  EXPECT_EQ(TankHeight(game), rest);
  EXPECT_EQ(sounds(), before + 1);
}

}  // namespace
}  // namespace Qavo::Tanks
