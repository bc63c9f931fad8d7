#include <gtest/gtest.h>

#include "app/game.h"
#include "core/interfaces/localization.h"
#include "drive/driver.h"
#include "engine/platform/display.h"

namespace Qavo {
namespace {

// The title bar names the game in the player's language from the first frame, and follows a change of it;
// in English it is the name that the game's own description gives.
TEST(WindowTitle, NamesEveryGameInThePlayersLanguage) {
  for (const Game& game : BuiltGames()) {
    SCOPED_TRACE(game.name);
    Drive::Driver driver(game, {.language = SystemLanguage::Russian});
    GameInfo info;
    ASSERT_TRUE(ReadResource("Game", info));
    driver.Launch();
    const std::string russian = Display::Title();
    EXPECT_NE(russian, info.title);
    // Every Cyrillic letter starts with one of these bytes in UTF-8.
    EXPECT_NE(russian.find_first_of("\xD0\xD1"), std::string::npos) << russian;
    Instance<ILocalization>()->SetSystemLanguage(SystemLanguage::English);
    driver.Frames(2);
    EXPECT_EQ(Display::Title(), info.title);
  }
}

}  // namespace
}  // namespace Qavo
