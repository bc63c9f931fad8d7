#include <gtest/gtest.h>

#include "battle/cameras/camera_in_base.h"
#include "drive/driver.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "games/modes/tanks/register.h"

namespace Qavo::Tanks {
namespace {

class Parade {
 public:
  explicit Parade(Drive::Options options = {}) : game({"tanks", &Register}, std::move(options)) {
    game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil page Base\nwait 1");
    heading = Orbit().Owner()->Forward();
  }

  double TankHeight() { return game.Run("find Champion").at(0)["position"].Items().at(1).AsDouble(); }
  int64_t Sounds() { return game.Run("stats").at(0)["sounds_played"].AsInt(); }
  static size_t Puffs() { return Scene::FindComponents<ParticleSystem>().size(); }
  static CameraInBase& Orbit() { return *Scene::FindComponent<CameraInBase>(); }
  // Degrees the camera has gone round since the last call.
  float Turned() {
    const Vec3 now = Orbit().Owner()->Forward();
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(now, heading), -1.f, 1.f)));
    heading = now;
    return degrees;
  }

  // A drag as the mouse makes one: it moves the pointer and reports the motion.
  void Drag(const std::string& from, const std::string& to) {
    game.Run(fmt::format("press {}\nlook 60 0\nwait 0.1\nmove {}\nlook 60 0\nwait 0.1\nrelease\nwait 0.1",
                         from, to));
  }

  Drive::Driver game;
  Vec3 heading{0};
};

// A tap on the tank makes it spring up and land with a thud in a puff of sand; a drag across it only walks
// the camera round, and a tap beside it does nothing. So in a window of any shape, where the parade fills
// the window round the page's frame.
TEST(Tanks, TheTankHopsWhenTappedButNotWhenDragged) {
  for (const auto size : {std::optional<Resolution>{}, {{600, 1000}}, {{1900, 520}}}) {
    Parade parade({.size = size});
    const std::string shape = size ? fmt::format("{}x{}", size->width, size->height) : "default";
    const double rest = parade.TankHeight();
    const int64_t before = parade.Sounds();
    const size_t puffs = parade.Puffs();

    parade.game.Run("drag Champion 0.6,0.45\nwait 0.1");
    parade.game.Run("tap 0.12,0.85\nwait 0.1");
    EXPECT_EQ(parade.TankHeight(), rest) << shape;
    EXPECT_EQ(parade.Sounds(), before) << shape;

    parade.game.Run("tap Champion\nwait 0.1");
    EXPECT_GT(parade.TankHeight(), rest + 0.2) << shape;
    EXPECT_EQ(parade.Sounds(), before + 1) << shape << ": it springs up";
    parade.game.Run("wait 0.2");
    EXPECT_EQ(parade.Sounds(), before + 2) << shape << ": and lands";
    EXPECT_GT(parade.Puffs(), puffs) << shape;
    parade.game.Run("wait 1");
    EXPECT_EQ(parade.TankHeight(), rest) << shape;
  }
}

// Presses on a button and the wheel over a dialog belong to them; over the parade, or over what only tells
// of it, they walk round and zoom.
TEST(Tanks, OnlyTheParadeTakesTheDragAndTheWheel) {
  Parade parade;
  const float zoom = parade.Orbit().zoom.current;
  parade.Turned();
  parade.Drag("WindowMenu/Settings", "0.5,0.5");
  parade.game.Run("move WindowMenu/Settings\nwheel 20\nwait 0.1");
  EXPECT_LT(parade.Turned(), 3) << "five degrees a second on its own";
  EXPECT_EQ(parade.Orbit().zoom.current, zoom) << "the wheel over a button";
  EXPECT_EQ(parade.game.CurrentPage(), Page::Base) << "a drag off the button is no press";

  parade.Drag("0.3,0.6", "0.5,0.6");
  EXPECT_GT(parade.Turned(), 20);
  parade.Drag("Plaque", "0.5,0.6");
  EXPECT_GT(parade.Turned(), 20) << "from the plaque";

  parade.game.Run("tap WindowMenu/Settings\nuntil page Settings\nwait 0.5");
  parade.Turned();
  parade.Drag("0.5,0.5", "0.7,0.5");
  parade.game.Run("wheel 20\nwait 0.1");
  EXPECT_LT(parade.Turned(), 3) << "behind the settings";
  EXPECT_EQ(parade.Orbit().zoom.current, zoom) << "behind the settings";
  parade.game.Run("key Escape\nuntil page Base\nwait 0.3\nmove 0.3,0.6\nwheel 20\nwait 0.1");
  EXPECT_LT(parade.Orbit().zoom.current, zoom);
}

// The hint names the three things to do, and goes once they are done, for the rest of the visit.
TEST(Tanks, TheHintGoesOnceWalkedZoomedAndHopped) {
  Parade parade;
  parade.Drag("0.3,0.6", "0.5,0.6");
  parade.game.Run("wait 1\nexpect visible Hint/Label");
  parade.game.Run("move 0.3,0.6\nwheel 5\nwait 1\nexpect visible Hint/Label");
  parade.game.Run("tap Champion\nwait 1.5\nexpect hidden Hint/Label");
  parade.game.Run(
      "tap WindowMenu/Settings\nuntil page Settings\nwait 0.5\nkey Escape\nuntil page Base\nwait 0.5");
  parade.game.Run("expect hidden Hint/Label");
}

}  // namespace
}  // namespace Qavo::Tanks
