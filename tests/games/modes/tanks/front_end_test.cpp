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

}  // namespace
}  // namespace Qavo::Tanks
