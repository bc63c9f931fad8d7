#include <cstdio>
#include <filesystem>

#include "games/crowd/crowd_fixture.h"
#include "support/emulator.h"

namespace Qavo::Crowd {
namespace {

constexpr const char* kRoundVariable = "QAVO_BALANCE_ROUND";  // "mode:seed"
constexpr std::string_view kRoundLine = "round outcome: ";

// Whole rounds against the bots of a new player's rank: by a steady player, who keeps clear of the crowds
// that could take his, and by a slow one, who only goes after walkers and looks up once a second.
class Balance : public testing::Test {
 protected:
  struct Outcome {
    bool alive10 = false;  // still in the round after ten seconds
    int place = 0;         // at the end; 0 after a knock-out
    int peak = 0;          // the player's largest crowd
    int botFirst = 0;      // the largest bot crowd when the round ends for the player
    int botSecond = 0;     // the next bot crowd then
  };

  // Each round is a new player's first, in a game of its own started from the round's seed, so that it owes
  // nothing to the rounds or tests before it.
  static Outcome PlayRound(Autopilot::Mode mode, uint64_t seed) {
    Drive::Driver game({"crowd", &Register}, {.seed = seed});
    game.Run("until page PrivatePolicy\nwait 0.4\ntap Agree\nuntil page Congratulation");
    for (int tries = 0; game.Wait(0.3), game.CurrentPage() != Page::Base; ++tries) {
      if (tries == 10) throw std::runtime_error("the menu never came");
      game.Run("key Escape");
    }
    // The town as a device with memory to spare fills it, whatever this machine has.
    AIDispatcherSingle& dispatcher = *Instance<AIDispatcherSingle>();
    for (Clamper* size : {&dispatcher.maxNeutralsCount, &dispatcher.maxNeutralsOnScene})
      size->current = size->max;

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
        if (std::getenv("XP_TRACE") && frame % 600 == 0)
          fmt::print("XP t={} me={} bots={} walkers={}\n", frame / 60, own->Count(), fmt::join(bots, ","),
                     Instance<AIDispatcherSingle>()->teams[-1]);  // XP
      }
      pilot.Steer();
      game.Frames();
    }
    if (game.CurrentPage() != Page::Result) outcome.place = 0;
    return outcome;
  }

  struct Tally {
    int survived = 0, wins = 0, podiums = 0, placed = 0, runaways = 0, overshadowed = 0;
  };

  // Rounds from seed 1 up. Each is played by this program started afresh, a few at a time: state that one
  // round leaves in the process (the physics world's numbering, say) cannot reach the next, so a round owes
  // its figures to its seed alone, whatever ran before it or beside it.
  //
  // A bot runs away when it ends ahead of the player and at more than 2.5 times the next bot crowd: by then
  // it takes whatever it touches and the round is decided. It overshadows the player when it ends at more
  // than three times his peak.
  static Tally Play(Autopilot::Mode mode, int rounds) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    Tally tally;
    constexpr int kAtOnce = 4;
    for (int first = 1; first <= rounds; first += kAtOnce) {
      std::vector<std::pair<int, FILE*>> running;
      for (int seed = first; seed < first + kAtOnce && seed <= rounds; ++seed) {
        const std::string command =
            fmt::format("{}={}:{} {} '{}' --gtest_filter=Balance.OneRound", kRoundVariable,
                        static_cast<int>(mode), seed, Testing::Emulator(), program);
        running.emplace_back(seed, popen(command.c_str(), "r"));
        EXPECT_TRUE(running.back().second) << command;
      }
      for (auto [seed, child] : running) {
        if (!child) continue;
        std::string output;
        std::array<char, 4096> buffer;
        while (const size_t size = fread(buffer.data(), 1, buffer.size(), child))
          output.append(buffer.data(), size);
        EXPECT_EQ(pclose(child), 0) << output;
        Outcome round;
        int alive10 = 0;
        const size_t at = output.find(kRoundLine);
        const bool read = at != std::string::npos &&
                          std::sscanf(output.c_str() + at + kRoundLine.size(), "%d %d %d %d %d", &alive10,
                                      &round.place, &round.peak, &round.botFirst, &round.botSecond) == 5;
        EXPECT_TRUE(read) << output;
        round.alive10 = alive10 != 0;
        fmt::print("seed {}: alive at 10 s {}, place {}, peak {}, bots at the end {} and {}\n", seed,
                   round.alive10, round.place, round.peak, round.botFirst, round.botSecond);
        tally.survived += round.alive10;
        tally.wins += round.place == 1;
        tally.podiums += round.place >= 1 && round.place <= 3;
        tally.placed += round.place >= 1;
        tally.runaways +=
            round.botFirst > round.peak && 2 * round.botFirst > 5 * std::max(round.botSecond, 1);
        tally.overshadowed += round.botFirst > 3 * round.peak;
      }
    }
    fmt::print(
        "survived {}, won {}, podium {}, to the end {}, runaway bots {}, bots over three peaks {} of {}\n",
        tally.survived, tally.wins, tally.podiums, tally.placed, tally.runaways, tally.overshadowed, rounds);
    return tally;
  }
};

// One round for Play, in the program that it starts: only there does the test exist.
class OneRound : public Balance {
  void TestBody() override {
    int mode = 0, seed = 0;
    ASSERT_EQ(std::sscanf(std::getenv(kRoundVariable), "%d:%d", &mode, &seed), 2);
    const Outcome round = PlayRound(static_cast<Autopilot::Mode>(mode), static_cast<uint64_t>(seed));
    fmt::print("\n{}{} {} {} {} {}\n", kRoundLine, int{round.alive10}, round.place, round.peak,
               round.botFirst, round.botSecond);
  }
};
[[maybe_unused]] const bool kOneRound =
    std::getenv(kRoundVariable) && testing::RegisterTest("Balance", "OneRound", nullptr, nullptr, __FILE__,
                                                         __LINE__, []() -> Balance* { return new OneRound; });

// The bounds leave room for chance: any change to the town, the bots or the physics deals every round anew,
// and each holds for a fresh deal of sixteen rounds at least 99 times in 100, going by the shares that 32
// steady and 96 slow rounds gave.
// Against nine crowds a player wins one round in ten by luck; a steady one wins about half of them.
TEST_F(Balance, ASteadyPlayerSurvivesTheStartAndOftenBeatsTheBotsOfHisRank) {
  constexpr int kRounds = 16;
  const Tally tally = Play(Autopilot::Mode::Careful, kRounds);
  EXPECT_EQ(tally.survived, kRounds);
  EXPECT_GE(tally.wins, 4);
  EXPECT_LT(tally.wins, kRounds) << "and the bots take some rounds";
  EXPECT_GE(tally.podiums, 11);
  EXPECT_LE(tally.runaways, 12) << "a bot crowd 2.5 times the size of the next bot crowd";
  EXPECT_LE(tally.overshadowed, 4) << "a bot crowd three times the player's best";
}

// A slow player is no match for the best bots, but he mostly lasts to the end, and a bot that dwarfs him is
// the exception.
TEST_F(Balance, ASlowPlayerMostlyLastsAndIsSeldomDwarfedByABot) {
  constexpr int kRounds = 16;
  const Tally tally = Play(Autopilot::Mode::Slow, kRounds);
  EXPECT_EQ(tally.survived, kRounds);
  EXPECT_GE(tally.placed, 8) << "he lasts to the end of half of the rounds";
  EXPECT_LE(tally.runaways, 12);
  EXPECT_LE(tally.overshadowed, 8);
}

}  // namespace
}  // namespace Qavo::Crowd
