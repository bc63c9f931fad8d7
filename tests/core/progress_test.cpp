/*
 * Follows the player's progress through ranks, quests, ratings and the daily bonus. The tests
 * change a resource, a counter or the clock, then read what the game paid, announced or saved.
 * Messages gather in the fixture's hub and some arrive only after a few frames, so Frames comes
 * before the check. Restart and Shutdown end the running game, and records are looked up again
 * after them. The last test works on a quest diary alone, without a game.
 */
#include "core/data/daily_bonus_controller.h"
#include "core/helpers/current_time.h"
#include "core/references/quest_diary.h"
#include "core/references/rank_system.h"
#include "core/test_game.h"

namespace Qavo {
namespace {

constexpr double kHour = 3600;

class Progress : public TestGame {
 protected:
  void SetUp() override { Boot(); }

  static RankSystem& Ranks() { return *Instance<RankSystem>(); }
  static int64_t Level() { return Ranks().Current()->Level(); }

  // Opens the main screen and answers whether that led to the message.
  bool MainScreenSends(Message message) {
    // Only messages caused by this opening may count, so earlier ones are dropped; the message may
    // take a few frames to come.
    hub.heard.clear();
    hub.Reaction(Message::SetPage, {Page::Base});
    Testing::Frames(3);
    return !hub.Heard(message).empty();
  }
};

TEST_F(Progress, TwoOrThreeDesignRanksGrowToAHundred) {
  auto& list = *GetRefs<ReferenceRanks>(ReferenceType::Ranks);
  // Each generated rank costs 1.45 times the one before: 1200, 1740, 2523.
  EXPECT_EQ(list.Get("ranks.003")->Cost(), 1740);
  EXPECT_EQ(list.Get("ranks.004")->Cost(), 2523);
  // A rank is reached at exactly its cost. Amounts below zero stay at the first rank and huge ones
  // at the last.
  EXPECT_EQ(Ranks().GetRank(1199.0)->level, 1);
  EXPECT_EQ(Ranks().GetRank(1200.0)->level, 2);
  EXPECT_EQ(Ranks().GetRank(1e300), list.Get("ranks.00100"));
  EXPECT_EQ(Ranks().GetRank(-5)->level, 1);

  for (const size_t designed : {2u, 3u}) {
    Shutdown();
    Launch();
    // Looked up again, since the list from before Shutdown belongs to the earlier game.
    auto& ranks = *GetRefs<ReferenceRanks>(ReferenceType::Ranks);
    // The third rank must be in place before Derive, which fills the list up to a hundred from the
    // ranks it finds. A blank one costs 4000.
    if (designed == 3) ranks.items.push_back(std::make_shared<ReferenceRank>());
    ranks.Derive();
    Testing::Frames();
    ASSERT_EQ(ranks.items.size(), 100u);
    EXPECT_EQ(ranks.items[2]->Cost(), designed == 3 ? 4000 : 1740);
    for (size_t i = 1; i < 100; ++i) {
      EXPECT_EQ(ranks.items[i]->level, static_cast<int64_t>(i) + 1);
      EXPECT_GT(ranks.items[i]->Cost(), ranks.items[i - 1]->Cost());
    }
  }
}

TEST_F(Progress, EveryLevelPassedIsPaidAndAnnouncedOnceButNotAgainAfterARestart) {
  Ranks().AddSubscriber(&hub);
  Resource("experience").Set(600);
  EXPECT_EQ(Ranks().Current()->expa.Percent(), 0.5f);
  // One step from level 1 to 4 passes three levels: they pay 6 gems and 150 gold together, but
  // send a single RankUp that names the last level.
  Resource("experience").Set(2523);
  EXPECT_EQ(Gems(), 16);
  EXPECT_EQ(Gold(), 250);
  ASSERT_EQ(hub.Heard(Message::RankUp).size(), 1u);
  EXPECT_EQ(hub.Heard(Message::RankUp)[0].Get<IRank*>()->Level(), 4);
  EXPECT_EQ(analytics.events.back(), R"(level_unlock{"level_id":4})");
  Testing::Frames(2);
  ASSERT_EQ(hub.Heard(Message::RequestPage).size(), 1u);
  EXPECT_EQ(hub.Heard(Message::RequestPage)[0].Get<Page>(), Page::LevelUp);

  Restart();
  Testing::Frames(2);
  EXPECT_EQ(Level(), 4);
  EXPECT_EQ(Gems(), 16);
  // The hub still holds the page request from before the restart, so a count of 1 means that no
  // second one came.
  EXPECT_EQ(hub.Heard(Message::RequestPage).size(), 1u);
}

TEST_F(Progress, ARankThatRewardsExperienceIsPaidOnce) {
  // The reward on the first rank is paid on leaving it for the second.
  auto& reward = *Ranks().GetRank(1)->rewardResources.back();
  reward.resourceId = "resources.experience";
  reward.amount = 600;
  // Reaching 1200 pays 600 more, and 1800 passes the third rank at 1740 while the first payment is
  // still running. Two levels bring 4 gems, so neither is paid twice.
  Resource("experience").Set(1200);
  EXPECT_EQ(Resource("experience").value, 1800);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Gems(), 14);
}

TEST_F(Progress, AQuestPaysEachEarnedGradeOnce) {
  DataQuest& quest = Quest("kills");
  // Tries to collect again from inside the payment, which must be refused, or one grade would pay
  // twice.
  Resource("gems").OnChangedItem.Add(&hub, [&] { EXPECT_FALSE(quest.Collect(Profile())); });
  Long("kills").Set(9);
  EXPECT_FALSE(quest.Collect(Profile()));
  // 60 kills cover both grades at once, but one Collect pays one grade, so the state is still
  // Completed after the first.
  Long("kills").Set(60);
  EXPECT_TRUE(quest.Collect(Profile()));
  EXPECT_EQ(quest.level, 1);
  EXPECT_EQ(quest.state, QuestState::Completed);
  EXPECT_TRUE(quest.Collect(Profile()));
  EXPECT_EQ(quest.state, QuestState::Collected);
  // Progress is held at the last goal, 50, although there were 60 kills.
  EXPECT_EQ(quest.amount, 50);
  EXPECT_FALSE(quest.Collect(Profile()));
  EXPECT_EQ(Gems(), 16);
}

TEST_F(Progress, AnUnlockQuestMovesOnByItself) {
  RequirementQuestComplete unlocked;
  unlocked.questId = "quests.unlock";
  Long("kills").Set(5);
  EXPECT_FALSE(unlocked.Check(Profile()));
  EXPECT_EQ(unlocked.Text(Profile()), "5/20");
  EXPECT_EQ(unlocked.Percent(Profile()), 0.25);
  EXPECT_EQ(unlocked.Description(), "quest.long.description");
  Long("kills").Set(20);
  // No Collect is called: reaching the goal is enough to meet the requirement.
  EXPECT_TRUE(unlocked.Check(Profile()));
}

TEST_F(Progress, AQuestPeriodClearsProgressOnlyOnceItHasRunOut) {
  Resource("ads").Increment(2);
  Long("kills").Set(4);
  SkipTime(23 * kHour);
  Restart();
  // 23 hours are within the period, so progress survives a restart.
  EXPECT_EQ(Quest("ads").amount, 2);

  Resource("ads").Increment(1);
  SkipTime(2 * kHour);
  Restart();
  // After 25 hours the count starts over, while a quest without a period keeps its 4.
  EXPECT_EQ(Quest("ads").amount, 0);
  EXPECT_EQ(Quest("kills").amount, 4);
  // The third ad had completed the quest before the reset, so its reward can still be claimed.
  EXPECT_TRUE(Quest("ads").Collect(Profile()));
  EXPECT_EQ(Gems(), 14);
}

TEST_F(Progress, ARankQuestFollowsTheLevel) {
  Resource("experience").Set(1740);
  // One more point does not reach the next rank, so the quest must stay at level 3 and not count
  // the change itself.
  Resource("experience").Increment(1);
  EXPECT_EQ(Quest("rank").amount, 3);
  EXPECT_EQ(Quest("rank").state, QuestState::Completed);
}

TEST_F(Progress, ARatingQuestIsPaidEvenAfterThePlaceHasSlipped) {
  auto& top = *GetData<DataTop>(ReferenceType::Tops, "tops.earnings");
  Resource("gold").Increment(50);
  Resource("gold").Increment(-20);
  // The score takes in gains only: 100 + 50, with the 20 spent left out.
  EXPECT_EQ(top.Score(), 150);
  EXPECT_EQ(top.Place(), -1);
  // With no member marked as the player there is no place, and the quest shows 9999 as a stand for
  // last.
  EXPECT_EQ(Quest("rating").amount, 9999);

  const auto me = std::make_shared<DataMember>();
  me->isMe = true;
  me->place = 3;
  top.members->Add(me);
  top.Enter();
  EXPECT_EQ(Quest("rating").state, QuestState::Started);
  // Stores place 3 as the one to compare with, so moving to 0 gives a Delta of 0 - 3 = -3.
  top.SaveLastPlace();
  me->place = 0;
  // Writing the field tells nobody; Send is what makes the rating and its quest look again.
  me->Send();
  EXPECT_EQ(top.Delta(), -3);
  EXPECT_EQ(Quest("rating").state, QuestState::Completed);
  // Slipping to place 1 after completion does not take the reward away.
  me->place = 1;
  me->Send();
  EXPECT_TRUE(Quest("rating").Collect(Profile()));
  EXPECT_EQ(Gems(), 17);
}

TEST_F(Progress, TheDailyBonusShowsOnceADayAndAMissedDayEndsTheStreak) {
  struct Case {
    double hoursLater;
    bool shown;
    int64_t streak;  // from 1
  };
  // Hours are counted from the previous case, not from the start. The gap since the last showing
  // is 30 hours in the third case, which keeps the streak, and 50 in the fourth, which ends it.
  for (const Case& one : {Case{0, true, 0}, Case{10, false, 1}, Case{20, true, 1}, Case{50, true, 0}}) {
    SCOPED_TRACE(one.hoursLater);
    Long("daily").Set(1);
    SkipTime(one.hoursLater * kHour);
    EXPECT_EQ(MainScreenSends(Message::RequestPage), one.shown);
    EXPECT_EQ(Long("daily").value, one.streak);
  }
  // The last case did show the page, and its message stays until the next opening clears the hub.
  EXPECT_EQ(hub.Heard(Message::RequestPage).at(0).Get<Page>(), Page::DailyBonus);
  Long("daily").Set(3);
  SkipTime(30 * kHour);
  EXPECT_FALSE(MainScreenSends(Message::RequestPage));
}

TEST_F(Progress, TheDailyBonusCanNotifyAndRestartWithTheMonth) {
  auto& daily = *Instance<DailyBonusController>(StaticType::StaticPattern);
  daily.autoClaim = false;
  daily.notification = daily.byMonth = true;
  const double stamp = CurrentTime() - 30 * kHour;
  Resource("time.daily").Set(stamp);
  Long("months").Set(13);  // later than any month, as December is to January
  // The first pass finds another month stored and clears the streak to 0. It also stores the
  // current month, so the second pass leaves the 2 alone.
  for (const int64_t streak : {0, 2}) {
    Long("daily").Set(2);
    EXPECT_TRUE(MainScreenSends(Message::DailyNotification));
    EXPECT_EQ(Long("daily").value, streak);
  }
  // Nothing was claimed, so the time of the last bonus is unchanged, which is also why the second
  // pass could notify again.
  EXPECT_EQ(Resource("time.daily").value, stamp);
}

TEST(QuestDiary, ListsQuestsInTheOrderTheyWereTakenUp) {
  QUESTS::QuestsController controller;
  for (const int id : {3, 5, 7}) controller.quests.emplace_back().id = id;
  const auto ids = [](const std::vector<QUESTS::Quest*>& quests) {
    std::vector<int> found;
    for (const auto* quest : quests) found.push_back(quest->ID());
    return found;
  };
  // Swith toggles: the second 5 takes that quest out of the current ones but not out of the
  // available ones. The unknown 99 is ignored.
  for (const int id : {7, 5, 99, 3, 5}) controller.Swith(id);
  EXPECT_EQ(ids(controller.GetAvailable()), (std::vector{7, 5, 3}));
  EXPECT_EQ(ids(controller.GetCurrent()), (std::vector{7, 3}));
  controller.Complete(7);
  // Completing a quest twice lists it twice.
  controller.Complete(7);
  EXPECT_EQ(ids(controller.GetCurrent()), (std::vector{3}));
  EXPECT_EQ(ids(controller.GetCompleted()), (std::vector{7, 7}));
}

}  // namespace
}  // namespace Qavo
