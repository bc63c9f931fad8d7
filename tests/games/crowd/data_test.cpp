/*
 * Checks how rewards are worked out, how a dictionary becomes an effect, and how skins and effects
 * are unlocked and chosen. The first two tests build their objects by hand and start no game. The
 * others begin on the menu after a first launch, and their steps build on each other.
 */
#include "games/crowd/crowd_fixture.h"
#include "games/crowd/data/reference_reward_stats.h"

namespace Qavo::Crowd {
namespace {

using CrowdData = CrowdGame;

TEST(RewardStats, WeighsTheLiveStatisticsAndRoundsHalvesToEven) {
  auto design = std::make_shared<ReferenceRewardStats>();
  design->additiveParameters = {{"kills", 10}, {"recruit", 1}};
  design->multiplyParameters = {{"place", 0.25}};
  const Shared<ReferenceRewardStats> reward = design->Clone();
  EXPECT_EQ(reward->GetAmount(nullptr), 0);

  // The reward keeps reading this object, so the loop replaces its contents and sets the
  // dictionary just once.
  const auto stats = std::make_shared<Stats>();
  reward->SetDictionary(stats);
  // The amounts fit the weighted sum times 1 + 0.25 * place. Kills 2 and recruit 30 give 50,
  // doubled by place 4. Then 7 * 1.5 = 10.5 goes down to 10, and 9 * 1.5 = 13.5 up to 14. An
  // unlisted car adds nothing.
  const std::pair<Stats, double> cases[] = {{{{"car", 4}}, 0},
                                            {{{"kills", 2}, {"recruit", 30}, {"place", 4}}, 100},
                                            {{{"recruit", 7}, {"place", 2}}, 10},
                                            {{{"recruit", 9}, {"place", 2}}, 14}};
  for (const auto& [given, amount] : cases) {
    *stats = given;
    EXPECT_EQ(reward->GetAmount(nullptr), amount);
  }
}

TEST(ObjectDesign, TheDictionaryFormNamesAPriceAndAnEffectsIcon) {
  const auto read = [](double amount) {
    return FromDictionary<ReferenceEffectCrowd>(
        Json::Object({{"id", "effects.a"}, {"price", Json::Object({{"amount", amount}})}}));
  };
  EXPECT_FALSE(read(0)->CanBuy());
  EXPECT_EQ(read(150)->priceResource->id, "effects.a.price");
  EXPECT_EQ(read(0)->Icon(), "UI/Icons/Effects/effects.a");
}

TEST_F(CrowdData, ASkinIsHadByItsPriceOrItsQuest) {
  DataUnitsCrowd& skins = *Profile().units;
  const auto available = [&](const char* id) { return skins.Get(id)->Available(&Profile()); };
  EXPECT_TRUE(available("units.citizen"));
  EXPECT_FALSE(skins.Get("units.cat")->Buy(&Profile())) << "too dear";
  EXPECT_FALSE(available("units.cat"));
  // The refused purchase took no gold.
  EXPECT_EQ(Gold(), 150);
  EXPECT_FALSE(available("units.knight"));
  // Ten wins open the knight without a purchase.
  Counters::Set("longs.wins", 10);
  EXPECT_TRUE(available("units.knight"));
}

TEST_F(CrowdData, EachGroupHasItsOwnCurrentEffectOrNone) {
  DataEffectsCrowd& effects = *Profile().effects;
  effects.SetCurrent(effects.Get("effects.burst.stars"));
  EXPECT_EQ(Manager().GetEffect(0), 131);
  EXPECT_EQ(effects.GetCurrent(ObjectGroup::Permanent), effects.Get("effects.aura.sparkles"));
  EXPECT_EQ(effects.GetItems(ObjectGroup::Recruit).back(), effects.Get("effects.burst.drops"));

  // Counted while the aura is drawn, as the base for the counts below.
  const SceneObject& model = *Manager().currentUnitObjects.front()->Model();
  const int children = model.ChildCount();
  effects.Select(nullptr);
  EXPECT_EQ(Manager().GetEffect(0), -1);
  Hub::RequestPage(Page::Base);
  EXPECT_EQ(model.ChildCount(), children - 1) << "the aura has gone";
  // With -1 as its effect, drawing the flames adds no child.
  effects.Get("effects.aura.flames")->Reference()->effectId = -1;
  Manager().DrawEffect(effects.Get("effects.aura.flames"));
  EXPECT_EQ(model.ChildCount(), children - 1);
}

}  // namespace
}  // namespace Qavo::Crowd
