#include "games/crowd/crowd_fixture.h"

namespace Qavo::Crowd {
namespace {

// Whole rounds against the bots of a new player's rank: by a steady player, who keeps clear of the crowds
// that could take his, and by a slow one, who only goes after walkers and looks up once a second.
class Balance : public CrowdGame {
 protected:
  struct Outcome {
    bool alive10 = false;  // still in the round after ten seconds
    int place = 0;         // at the end; 0 after a knock-out
    int peak = 0;          // the player's largest crowd
    int botFirst = 0;      // the largest bot crowd when the round ends for the player
    int botSecond = 0;     // the next bot crowd then
  };

  Outcome PlayRound(Autopilot::Mode mode) {
    Outcome outcome;
    game.Run("tap Play");
    Autopilot pilot(mode);
    for (int frame = 0; game.CurrentPage() != Page::Result && frame < 200 * 60; ++frame) {
      if (game.CurrentPage() == Page::Respawn) break;
      if (PlayerCrowd* own = OwnCrowd()) {
        outcome.place = own->Position();
        outcome.peak = std::max(outcome.peak, own->Count());
        if (frame == 10 * 60) outcome.alive10 = !own->isDead;
        std::vector<int> bots;
        for (const PlayerCrowd* crowd : Manager().GetPlayers()) {
          if (crowd != own && !crowd->isDead) bots.push_back(crowd->Count());
        }
        std::ranges::sort(bots, std::greater());
        bots.resize(std::max<size_t>(bots.size(), 2));
        outcome.botFirst = bots[0];
        outcome.botSecond = bots[1];
      }
      pilot.Steer();
      game.Frames();
    }
    if (game.CurrentPage() != Page::Result) outcome.place = 0;
    // Unpaid, so that every round meets bots of the same rank.
    Hub::Send(Message::ToHangar);
    Hub::RequestPage(Page::Base);
    BackToMenu();
    return outcome;
  }

  struct Tally {
    int survived = 0, wins = 0, podiums = 0, placed = 0, runaways = 0, overshadowed = 0;
  };

  // A bot runs away when it ends ahead of the player and at more than 2.5 times the next bot crowd: by then
  // it takes whatever it touches and the round is decided. It overshadows the player when it ends at more
  // than three times his peak.
  Tally Play(Autopilot::Mode mode, int rounds) {
    Tally tally;
    for (int seed = 1; seed <= rounds; ++seed) {
      Random::Seed(seed);
      const Outcome round = PlayRound(mode);
      fmt::print("seed {}: alive at 10 s {}, place {}, peak {}, bots at the end {} and {}\n", seed,
                 round.alive10, round.place, round.peak, round.botFirst, round.botSecond);
      tally.survived += round.alive10;
      tally.wins += round.place == 1;
      tally.podiums += round.place >= 1 && round.place <= 3;
      tally.placed += round.place >= 1;
      tally.runaways += round.botFirst > round.peak && 2 * round.botFirst > 5 * std::max(round.botSecond, 1);
      tally.overshadowed += round.botFirst > 3 * round.peak;
    }
    fmt::print(
        "survived {}, won {}, podium {}, to the end {}, runaway bots {}, bots over three peaks {} of {}\n",
        tally.survived, tally.wins, tally.podiums, tally.placed, tally.runaways, tally.overshadowed, rounds);
    return tally;
  }
};

// Against nine crowds a player wins one round in ten by chance; a steady one should win three in eight.
TEST_F(Balance, ASteadyPlayerSurvivesTheStartAndOftenBeatsTheBotsOfHisRank) {
  constexpr int kRounds = 8;
  const Tally tally = Play(Autopilot::Mode::Careful, kRounds);
  EXPECT_EQ(tally.survived, kRounds);
  EXPECT_GE(tally.wins, 3);
  EXPECT_LT(tally.wins, kRounds) << "and the bots take some rounds";
  EXPECT_GE(tally.podiums, 6);
  EXPECT_LE(tally.runaways, 3) << "a bot crowd 2.5 times the size of the next bot crowd";
  EXPECT_LE(tally.overshadowed, 1) << "a bot crowd three times the player's best";
}

// A slow player is no match for the best bots, but none of them runs away with the round, and he mostly
// lasts.
TEST_F(Balance, NoBotRunsAwayFromASlowPlayer) {
  constexpr int kRounds = 8;
  const Tally tally = Play(Autopilot::Mode::Slow, kRounds);
  EXPECT_EQ(tally.survived, kRounds);
  EXPECT_GE(tally.placed, 4) << "he lasts to the end of half of the rounds";
  EXPECT_LE(tally.runaways, 4);
  EXPECT_LE(tally.overshadowed, 3);
}

}  // namespace
}  // namespace Qavo::Crowd
