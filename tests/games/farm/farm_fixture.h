/*
 * Starts the game for each test and gives it scripted input plus direct access to the player's
 * records. Scripts go through Play, while the static helpers change data without touching the
 * screen, so a test can set up its state quickly and then act as a player would.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/formats/text_format.h"
#include "core/helpers/current_time.h"
#include "core/references/lookup.h"
#include "drive/driver.h"
#include "games/farm/data/player.h"
#include "games/farm/data/profile_farm.h"
#include "games/farm/register.h"

namespace Qavo::Farm {

// The real game, past its first-run pages, with an empty garden on screen.
class FarmTest : public ::testing::Test {
 protected:
  FarmTest() {
    Play(
        "until page PrivatePolicy\n set strings.login Robin\n set bools.rateUs true\n set "
        "bools.privacyPolicy true");
    Restart();
  }

  void Play(std::string_view lines) { game.Run(lines); }
  void Restart(int secondsAway = 0) {
    Play(Format("restart {0}\n until visible slot.0\n wait 0.15", secondsAway));
  }

  static IPayer* Payer() { return Instance<IPayer>(StaticType::ProfileCommon); }
  static DataSlotFarm& Slot(int index) { return *Player::Slots()->OfGroup(index); }
  static DataBonusFarm& Bonus(std::string_view id) { return *Player::Bonuses()->Get(id); }
  static DataPlant& Plant(std::string_view kind) {
    return *Player::Plants()->Get(Format("plants.{0}", kind));
  }
  static void SetGrade(std::string_view id, int64_t grade) {
    Bonus(id).grade = grade;
    Bonus(id).Send();
  }

  // Slot 0 with that many seeds, leaving no gold.
  static DataSlotFarm& Carrots(int64_t seeds = 1) {
    Player::Gold()->Set(1e200);
    Slot(0).SetPlant("plants.carrot", Payer());
    // SetPlant already sows one seed, so Carrots(3) adds two here.
    if (seeds > 1) Slot(0).AddSeeds(seeds - 1, Payer());
    Player::Gold()->Set(0);
    return Slot(0);
  }

  // As a member it is built before the constructor's body runs, which already plays a script on
  // it.
  Drive::Driver game{{"farm", &Register}};
};

}  // namespace Qavo::Farm
