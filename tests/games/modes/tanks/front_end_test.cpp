#include <gtest/gtest.h>

#include "core/references/lookup.h"
#include "drive/driver.h"
#include "games/modes/tanks/register.h"

namespace Qavo::Tanks {
namespace {

TEST(Tanks, LoadingLeadsToBaseAndAFrameLaterToLogin) {
  Drive::Driver game({"tanks", &Register});
  game.Run("until page Base");
  game.Frames();
  EXPECT_EQ(game.CurrentPage(), Page::Login);
  game.Run("wait 0.5\nexpect visible WindowLogin/Enter\nexpect hidden WindowLoading");

  EXPECT_TRUE(GetRefs(ReferenceType::Ranks));
  EXPECT_TRUE(GetRefs(ReferenceType::Scenes));
  EXPECT_FALSE(GetDatas(ReferenceType::Weapons));
}

// A device set to Russian opens the game in Russian, and the tour can be shot in it.
TEST(Tanks, SpeaksTheDevicesLanguage) {
  Drive::Driver game({"tanks", &Register}, {.language = SystemLanguage::Russian});
  game.Run("until page Login\nwait 0.5\nexpect text WindowLogin/Enter \"На парад\"\ntap WindowLogin/Enter");
  game.Run("until page Base\nwait 0.5\nexpect text Profile \"Рядовой\"");
}

// The rank is named on the base page, and renamed once enough experience is in.
TEST(Tanks, NamesTheRankInEnglish) {
  Drive::Driver game({"tanks", &Register});
  game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil page Base\nwait 0.5");
  game.Run("expect text Profile \"Private\"\nset resources.experience 600\ntap WindowMenu/Home");
  game.Run("until page Login\nwait 0.5\ntap WindowLogin/Enter\nuntil text Profile \"Corporal\"");
}

}  // namespace
}  // namespace Qavo::Tanks
