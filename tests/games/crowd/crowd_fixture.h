/*
 * Starts the game, goes through its first launch to the menu and lets a test set up a round that
 * it controls. A test calls StartQuietRound first, then picks a crowd with Bot and enlarges it
 * with Grow. The accessors read the game's live instances, so they show what play has changed.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/crowd/autopilot.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/data/profile_crowd.h"
#include "games/crowd/register.h"
#include "games/crowd/round/ai_dispatcher_single.h"
#include "games/crowd/round/recruiter.h"
#include "ui/hub.h"

namespace Qavo::Crowd {

// The real game, on its menu after a first launch.
class CrowdGame : public testing::Test {
 protected:
  explicit CrowdGame(Drive::Options options = {}) : game({"crowd", &Register}, std::move(options)) {
    game.Run("until page PrivatePolicy\nwait 0.4\ntap Agree\nuntil page Congratulation");
    BackToMenu();
  }

  static AIDispatcherSingle& Dispatcher() { return *Instance<AIDispatcherSingle>(); }
  static ProfileCrowd& Profile() { return *Instance<ProfileCrowd>(); }
  static double Gold() { return Profile().resources->Get("resources.gold")->value; }
  static double Experience() { return Profile().resources->Get("resources.experience")->value; }

  // Backs out of whatever is queued.
  void BackToMenu() {
    // The wait comes before each look at the page, which gives the last Escape time to work. Ten
    // of them without reaching Base fail the test.
    for (int tries = 0; game.Wait(0.3), game.CurrentPage() != Page::Base; ++tries) {
      ASSERT_LT(tries, 10);
      game.Run("key Escape");
    }
  }

  // A round in an empty town, where nothing happens but what the test does. The bots stand still, unshielded.
  void StartQuietRound(int bots) {
    Dispatcher().maxNeutralsCount.current = 0;
    Dispatcher().botsCount = bots;
    Manager().bonuses.clear();
    Manager().dataUnitGifts.clear();
    Hub::Send(Message::ToBattle);
    // More bots get more frames: 3 bots, 11 frames. The loop below changes just the crowds that
    // are there by then.
    game.Frames(bots + 8);
    for (PlayerCrowd* crowd : Manager().GetPlayers()) {
      crowd->shield = false;
      if (AI* brain = crowd->controller->GetAI()) brain->enabled = false;
    }
  }

  static PlayerCrowd& Bot(int team) {
    return **std::ranges::find(Manager().GetPlayers(), team,
                               [](const PlayerCrowd* crowd) { return crowd->team; });
  }

  static ColliderInfo* NewNeutral() { return Dispatcher().InstantiateBot(-1, *Profile().units->Neutral()); }

  // Adds neutrals and never removes one: from 7 to 8 takes one. A refusal ends the loop.
  static void Grow(PlayerCrowd& crowd, int size) {
    while (crowd.Count() < size) ASSERT_TRUE(crowd.recruiter->SetMine(NewNeutral(), false));
  }

  Drive::Driver game;
};

}  // namespace Qavo::Crowd
