#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/platform/display.h"

namespace Qavo {
namespace {

// Each game's window carries a class of its own, the one its desktop entry names, and an icon of its own, so
// a dock or task switcher tells the games apart.
TEST(DesktopIdentity, EveryGameHasItsOwnWindowClassAndIcon) {
  std::set<std::vector<uint8_t>> icons;
  for (const Game& game : BuiltGames()) {
    SCOPED_TRACE(game.name);
    Drive::Driver driver(game);
    driver.Launch();
    EXPECT_EQ(Display::WindowClass(), "qavo-" + game.name);
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
      const char* value = std::getenv(variable);
      EXPECT_EQ(value ? value : "", "qavo-" + game.name) << variable;
    }
    EXPECT_EQ(Display::WindowIconSide(), 64);

    const WindowIcon icon = IconOf(game.name, 16);
    ASSERT_EQ(icon.rgba.size(), 16u * 16 * 4);
    // Drawn on a tile, it covers most of its square even at the smallest size.
    int opaque = 0;
    for (size_t i = 3; i < icon.rgba.size(); i += 4) opaque += icon.rgba[i] > 200;
    EXPECT_GT(opaque, 16 * 16 / 2);
    icons.insert(IconOf(game.name).rgba);
  }
  EXPECT_EQ(icons.size(), BuiltGames().size());
}

}  // namespace
}  // namespace Qavo
