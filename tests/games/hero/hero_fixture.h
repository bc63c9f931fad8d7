#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/hero/register.h"
#include "games/hero/scene/common.h"
#include "games/hero/scene/game_controller.h"
#include "games/hero/scene/level_controller.h"
#include "games/hero/scene/player.h"

namespace Qavo::Hero {

// The real game, at its menu, with the first day's bonus left lying.
class HeroGame : public Drive::Driver {
 public:
  explicit HeroGame(uint64_t seed = 1) : Driver({"hero", &Register}, {.seed = seed}) {
    Run("until page PrivatePolicy\nwait 0.4\ntap Agree\nuntil page DailyBonus\nkey Escape\nuntil page "
        "Base\nwait 0.6");
  }

  // Takes effect with the next scene.
  void BuildTower(int level) {
    TowerRecord(kTowerId)->level = level;
    Hub::Broadcast(Message::ToHangar);
    Wait(0.7);
  }

  void StartRun() { Run("tap Menu/Play\nuntil page Battle\nwait 0.2"); }

  // On the start island, so far ahead of the hero.
  static SceneObject* Place(const char* path, float ahead, float y = 0.6f) {
    return Instantiate(Template(path), {Hero()->Owner()->Position().x + ahead, y, 0}, {});
  }

  // Waits for him to land, so that a dash goes along the ground.
  void DashLow() {
    while (Hero()->body->Position().y > 0.6f || Hero()->body->velocity.y > 1) Frames();
    Hero()->PerformMovement();
    Wait(0.2);
  }

  static Player* Hero() { return Player::Instance(); }
  static int64_t Gold() { return GameController::Instance()->CurrentCoins(); }
};

}  // namespace Qavo::Hero
