#include "games/crowd/crowd_fixture.h"

namespace Qavo::Crowd {
namespace {

// Whole rounds against the bots of a new player's rank, played by a steady player: one who keeps clear of
// the crowds that could take his.
class Balance : public CrowdGame {
 protected:
  struct Outcome {
    bool alive10 = false;  // still in the round after ten seconds
    int place = 0;         // at the end; 0 after a knock-out
    int peak = 0;          // the player's largest crowd
    int botPeak = 0;       // the largest bot crowd
    int botSecond = 0;     // the largest of the others at the moment the leader peaked
  };

  Outcome PlayRound() {
    Outcome outcome;
    game.Run("tap Play");
    Autopilot pilot(Autopilot::Mode::Careful);
    for (int frame = 0; game.CurrentPage() != Page::Result && frame < 200 * 60; ++frame) {
      if (game.CurrentPage() == Page::Respawn) break;
      if (PlayerCrowd* own = OwnCrowd()) {
        outcome.place = own->Position();
        outcome.peak = std::max(outcome.peak, own->Count());
        if (frame == 10 * 60) outcome.alive10 = !own->isDead;
        std::vector<int> counts;
        for (const PlayerCrowd* crowd : Manager().GetPlayers()) {
          if (crowd != own && !crowd->isDead) counts.push_back(crowd->Count());
        }
        std::ranges::sort(counts, std::greater());
        if (!counts.empty() && counts[0] > outcome.botPeak) {
          outcome.botPeak = counts[0];
          outcome.botSecond = std::max(counts.size() > 1 ? counts[1] : 0, own->Count());
        }
      }
      pilot.Steer();
      game.Frames();
    }
    if (game.CurrentPage() != Page::Result) outcome.place = 0;
    return outcome;
  }
};

TEST_F(Balance, ASteadyPlayerSurvivesTheStartAndOftenBeatsTheBotsOfHisRank) {
  int survived = 0, wins = 0, podiums = 0, runaways = 0;
  constexpr int kRounds = 8;
  for (int seed = 1; seed <= kRounds; ++seed) {
    Random::Seed(seed);
    const Outcome round = PlayRound();
    fmt::print("seed {}: alive at 10 s {}, place {}, peak {}, bot peak {} (next {})\n", seed, round.alive10,
               round.place, round.peak, round.botPeak, round.botSecond);
    survived += round.alive10;
    wins += round.place == 1;
    podiums += round.place >= 1 && round.place <= 3;
    runaways += round.botPeak > 3 * std::max(round.botSecond, 1);
    // Unpaid, so that every round meets bots of the same rank.
    Hub::Send(Message::ToHangar);
    Hub::RequestPage(Page::Base);
    BackToMenu();
  }
  fmt::print("survived {}, won {}, podium {}, runaway bots {} of {}\n", survived, wins, podiums, runaways,
             kRounds);
  // Against nine crowds a player wins one round in ten by chance; a steady one should win three in eight.
  EXPECT_EQ(survived, kRounds);
  EXPECT_GE(wins, 3);
  EXPECT_LT(wins, kRounds) << "and the bots take some rounds";
  EXPECT_GE(podiums, 6);
  EXPECT_LE(runaways, 1) << "a bot crowd three times the size of any other";
}

}  // namespace
}  // namespace Qavo::Crowd
