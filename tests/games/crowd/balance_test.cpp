#include <cstdio>
#include <filesystem>

#include "games/crowd/crowd_fixture.h"
#include "games/crowd/person_pilot.h"
#include "support/emulator.h"

namespace Qavo::Crowd {
namespace {

constexpr const char* kRoundVariable = "QAVO_BALANCE_ROUND";  // "player:seed"
constexpr std::string_view kRoundLine = "round outcome: ";

// Whole rounds against the bots of a new player's rank: by a steady player, who keeps clear of the crowds
// that could take his, by a slow one, who only goes after walkers and looks up once a second, and by one who
// plays with the mouse as a person does.
class Balance : public testing::Test {
 protected:
  enum class Player { Careful, Slow, Person };

  // Steers as the player of that kind.
  class Pilot {
   public:
    Pilot(Player player, uint64_t seed) {
      if (player == Player::Person) {
        person.emplace(seed);
      } else {
        autopilot.emplace(player == Player::Careful ? Autopilot::Mode::Careful : Autopilot::Mode::Slow);
      }
    }
    void Steer() { person ? person->Steer() : autopilot->Steer(); }

   private:
    std::optional<Autopilot> autopilot;
    std::optional<PersonPilot> person;
  };

  struct Outcome {
    bool alive10 = false;  // still in the round after ten seconds
    int out = 0;           // the second he was knocked out in; 0 when he lasted
    int place = 0;         // at the end; 0 after a knock-out
    int peak = 0;          // the player's largest crowd
    int botFirst = 0;      // the largest bot crowd when the round ends for the player
    int botSecond = 0;     // the next bot crowd then
  };

  // Each round is a new player's first, in a game of its own started from the round's seed, so that it owes
  // nothing to the rounds or tests before it.
  static Outcome PlayRound(Player player, uint64_t seed) {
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
    Pilot pilot(player, seed);
    for (int frame = 0; game.CurrentPage() != Page::Result && frame < 200 * 60; ++frame) {
      if (game.CurrentPage() == Page::Respawn) {
        outcome.out = std::max(1, frame / 60);
        break;
      }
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
    return outcome;
  }

  struct Tally {
    int survived = 0, lasted30 = 0, wins = 0, podiums = 0, placed = 0, runaways = 0, overshadowed = 0;
  };

  // Rounds from a first seed up: 1, or QAVO_BALANCE_SEEDS for a fresh deal. Each is played by this program
  // started afresh, a few at a time: state that one round leaves in the process (the physics world's
  // numbering, say) cannot reach the next, so a round owes its figures to its seed alone, whatever ran
  // before it or beside it.
  //
  // A bot runs away when it ends ahead of the player and at more than 2.5 times the next bot crowd: by then
  // it takes whatever it touches and the round is decided. It overshadows the player when it ends at more
  // than three times his peak.
  static Tally Play(Player player, int rounds) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const char* seeds = std::getenv("QAVO_BALANCE_SEEDS");
    const int firstSeed = seeds ? std::atoi(seeds) : 1;
    Tally tally;
    constexpr int kAtOnce = 4;
    for (int first = firstSeed; first < firstSeed + rounds; first += kAtOnce) {
      std::vector<std::pair<int, FILE*>> running;
      for (int seed = first; seed < first + kAtOnce && seed < firstSeed + rounds; ++seed) {
        const std::string command =
            fmt::format("{}={}:{} {} '{}' --gtest_filter=Balance.OneRound", kRoundVariable,
                        static_cast<int>(player), seed, Testing::Emulator(), program);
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
        const bool read =
            at != std::string::npos &&
            std::sscanf(output.c_str() + at + kRoundLine.size(), "%d %d %d %d %d %d", &alive10, &round.out,
                        &round.place, &round.peak, &round.botFirst, &round.botSecond) == 6;
        EXPECT_TRUE(read) << output;
        round.alive10 = alive10 != 0;
        fmt::print("seed {}: alive at 10 s {}, out at {} s, place {}, peak {}, bots at the end {} and {}\n",
                   seed, round.alive10, round.out, round.place, round.peak, round.botFirst, round.botSecond);
        tally.survived += round.alive10;
        tally.lasted30 += round.out == 0 || round.out >= 30;
        tally.wins += round.place == 1;
        tally.podiums += round.place >= 1 && round.place <= 3;
        tally.placed += round.place >= 1;
        tally.runaways +=
            round.botFirst > round.peak && 2 * round.botFirst > 5 * std::max(round.botSecond, 1);
        tally.overshadowed += round.botFirst > 3 * round.peak;
      }
    }
    fmt::print(
        "survived 10 s {}, 30 s {}, won {}, podium {}, to the end {}, runaway bots {}, bots over three peaks "
        "{} "
        "of {}\n",
        tally.survived, tally.lasted30, tally.wins, tally.podiums, tally.placed, tally.runaways,
        tally.overshadowed, rounds);
    return tally;
  }
};

// One round for Play, in the program that it starts: only there does the test exist.
class OneRound : public Balance {
  void TestBody() override {
    int player = 0, seed = 0;
    ASSERT_EQ(std::sscanf(std::getenv(kRoundVariable), "%d:%d", &player, &seed), 2);
    const Outcome round = PlayRound(static_cast<Player>(player), static_cast<uint64_t>(seed));
    fmt::print("\n{}{} {} {} {} {} {}\n", kRoundLine, int{round.alive10}, round.out, round.place, round.peak,
               round.botFirst, round.botSecond);
  }
};
[[maybe_unused]] const bool kOneRound =
    std::getenv(kRoundVariable) && testing::RegisterTest("Balance", "OneRound", nullptr, nullptr, __FILE__,
                                                         __LINE__, []() -> Balance* { return new OneRound; });

// The bounds leave room for chance: any change to the town, the bots or the physics deals every round anew,
// and each holds for a fresh deal of rounds about 99 times in 100, going by the shares that the rounds of
// each player gave over two or more deals, while a tuning clearly worse at what it bounds fails it most of
// the time. Against nine crowds a player wins one round in ten by luck; a steady one wins about half of them.
TEST_F(Balance, ASteadyPlayerSurvivesTheStartAndOftenBeatsTheBotsOfHisRank) {
  constexpr int kRounds = 16;
  const Tally tally = Play(Player::Careful, kRounds);
  EXPECT_EQ(tally.survived, kRounds);
  // He won 8 and 11 in two deals and stood on the podium in 15 and 14: a tuning that gives him one round in
  // ten passes the first one time in sixty, one that gives him the podium in half of them the second one time
  // in twenty-five.
  EXPECT_GE(tally.wins, 5);
  EXPECT_LT(tally.wins, kRounds) << "and the bots take some rounds";
  EXPECT_GE(tally.podiums, 12);
  // A runaway decides a round before its end; a steady player should find most rounds still open. Five and
  // one in sixteen ran away in two deals; a tuning with a runaway in three rounds of four passes one time in
  // a hundred. A bot three times his best came twice in each; one in two rounds passes one time in ten.
  EXPECT_LE(tally.runaways, 7) << "a bot crowd 2.5 times the size of the next bot crowd";
  EXPECT_LE(tally.overshadowed, 5) << "a bot crowd three times the player's best";
}

// A slow player is no match for the best bots, but he mostly lasts to the end, and a bot that dwarfs him is
// the exception. In three deals of sixteen, from a pool made whole in the round's first frame, he lasted in
// 15, 14 and 14, where a tuning that knocks him out of half of them passes one time in ten; a bot three times
// his best came in five, one and three (one round in five), where one in two rounds passes two times in five
// and two in three one time in twenty. Runaways came in eight, six and eleven (about one round in two); nine
// rounds in ten pass one time in five, and nineteen in twenty one time in twenty-five.
TEST_F(Balance, ASlowPlayerMostlyLastsAndIsSeldomDwarfedByABot) {
  constexpr int kRounds = 16;
  const Tally tally = Play(Player::Slow, kRounds);
  EXPECT_EQ(tally.survived, kRounds);
  EXPECT_GE(tally.placed, 11) << "he lasts to the end of most rounds";
  EXPECT_LE(tally.runaways, 13);
  EXPECT_LE(tally.overshadowed, 7);
}

// A person with a mouse, on the first rounds of a new player (see PersonPilot). Over two deals of 32 rounds
// he lasted past the first half-minute in 63 of 64, saw 58 to their end, stood on the podium in 53 and won 11
// (one in six; luck gives one in ten against nine crowds, and the steady player wins one in two). The bounds
// hold for a fresh deal of 48 about 99 times in 100, and each fails a tuning clearly worse at what it bounds:
// - a round ended within 30 s: three allowed, and a tuning that ends one round in eight that early passes one
//   time in seven;
// - to the end in 38: a tuning that knocks him out of three rounds in ten passes one time in nine;
// - the podium in 34: one that keeps him off it in two rounds of five passes one time in twelve;
// - three wins: he must win, which he did in none of 32 in a quicker, emptier town, where one bot took the
//   other crowds by the first minute and then him; a tuning that gives him a round in fifty passes one time
//   in fourteen;
// - a bot three times his best crowd in at most 16 (one round in five came so): one in two passes one time
//   in seventy.
TEST_F(Balance, APersonWithAMouseLastsAndWinsSomeRoundsAtTheFirstRank) {
  constexpr int kRounds = 48;
  const Tally tally = Play(Player::Person, kRounds);
  EXPECT_GE(tally.lasted30, kRounds - 3) << "knocked out within 30 s";
  EXPECT_GE(tally.placed, 38) << "to the end";
  EXPECT_GE(tally.podiums, 34);
  EXPECT_GE(tally.wins, 3);
  EXPECT_LE(tally.overshadowed, 16) << "a bot crowd three times the player's best";
}

}  // namespace
}  // namespace Qavo::Crowd
