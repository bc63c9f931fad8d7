/*
 * Checks numbers with bounds, the named sets made of them, and how those sets are combined,
 * shared, copied and stored as JSON. Most tests build a set with Make, change it and compare its
 * text, which shows the current value and the upper bound. Whether two sets hold the same number
 * object or separate ones matters throughout, since a change made through one holder is seen by
 * the others.
 */
#include "core/settings/settings.h"

#include "core/files/json_helper.h"
#include "support/core_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;
using SettingsTest = CoreTest;
using enum SettingName;

Settings Make(std::initializer_list<std::pair<SettingName, Clamper>> values) {
  Settings settings;
  for (const auto& [name, value] : values) settings.Set(name, value);
  return settings;
}

TEST_F(SettingsTest, ClampersClampAndDescribeThemselves) {
  // The arguments are lower bound, current value and upper bound. When the bounds are the wrong
  // way round, the lower one wins.
  Clamper inverted(5, 4, 3);
  inverted.Clamp();
  EXPECT_EQ(inverted.current, 5);
  EXPECT_EQ(inverted.Percent(), 0);

  Clamper health(80, 100);
  EXPECT_EQ(health += 50, Clamper(0, 100, 100));
  // Both the value and its upper bound go down: 100 - 10 = 90 and 100 - 40 = 60, and the 90 is
  // then cut to 60.
  EXPECT_EQ(health -= Clamper(0, 10, 40), Clamper(0, 60, 60));
  EXPECT_EQ(Clamper(10.9f).ToString(Speed), "36 km/h");
  EXPECT_EQ(Clamper(10.5f, 15, 20.5f).ToString(Damage), "10 - 20.5");
}

TEST_F(SettingsTest, ANumberThatIsHeldStaysTheStoredOne) {
  Settings settings = Make({{HP, Clamper(100)}});
  const Shared<Clamper> health = settings[HP];
  // Set on a name that exists changes the stored object in place, so the pointer taken before
  // still reaches it: 50 - 20 = 30.
  settings.Set(HP, Clamper(50));
  health->Plus(-20);
  EXPECT_EQ(settings.Clone()->ToString(), "HP: 30 | 50\n");

  settings.Remove(HP);
  // A name that is absent yields a zero that is not stored, so this 7 is lost.
  settings[HP]->Set(7, 7);
  EXPECT_EQ(*settings[HP], Clamper::Zero());
  EXPECT_EQ(health->current, 30);
}

TEST_F(SettingsTest, CombiningTouchesOnlySharedNames) {
  Settings gun = Make({{Damage, {0, 10, 20}}, {Cage, {0, 10, 25}}});
  const Settings upgrade = Make({{Cage, {0, 1, 10}}, {Speed, Clamper(3)}});
  gun.Koef(upgrade);
  EXPECT_EQ(gun.ToString(), "Damage: 10 | 20\nCage: 12 | 25\n");
  (gun += upgrade) *= 2;
  // Cage becomes (12 + 1) * 2 = 26 and (25 + 10) * 2 = 70. Speed is not added, because gun does
  // not have it.
  EXPECT_EQ(gun.ToString(), "Damage: 20 | 40\nCage: 26 | 70\n");

  // Contact takes over the very object that upgrade holds, while Clone makes a new one.
  gun.Contact(upgrade);
  EXPECT_EQ(gun[Speed], upgrade[Speed]);
  EXPECT_NE(gun.Clone()->Get(Speed), upgrade[Speed]);
}

TEST_F(SettingsTest, SettingsSurviveJsonText) {
  const Settings written = Make({{Damage, {1, 2.5f, 4}}, {Speed, Clamper(6)}});
  const auto read = FromDictionary<Settings>(JsonHelper::FromJSON(JsonHelper::ToJSON(written.Serialize())));
  EXPECT_EQ(read->ToString(), written.ToString());
  EXPECT_EQ(read->items[0]->id, "settings.Damage");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SettingsTest, EachObjectHasItsOwnCopyOfAuthoredSettings) {
  SceneObject* first = FromJson(R"({"SettingsContainer": {"settings": {"HP": 100, "Speed": [1, 4, 6]}}})");
  const auto* copy = Instantiate<SettingsContainer>(first);
  // Changed after the copy was made, so a shared number would show up as 90 in the copy.
  first->GetComponent<SettingsContainer>()->GetSetting(HP)->Plus(-10);
  EXPECT_EQ(copy->settings->ToString(), "HP: 100 | 100\nSpeed: 4 | 6\n");
}

}  // namespace
}  // namespace Qavo
