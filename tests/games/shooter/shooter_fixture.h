#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/widgets/text.h"
#include "games/shooter/register.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

// The real game, signed in and standing in the hangar.
class ShooterTest : public testing::Test {
 protected:
  static constexpr const char* kPassword = "wind-up-key";

  ShooterTest() {
    Log::Written().Add(&listener, [this](const LogEntry& entry) { log.append(entry.text) += '\n'; });
    game.Run(fmt::format(R"(until page PrivatePolicy
        wait 0.5
        tap Agree
        until page Login
        wait 0.6
        tap WindowLogin/Login
        type Recruit<b>
        key Tab
        type {}
        key Return
        until visible ToShop
        wait 0.6)",
                         kPassword));
  }

  void Restart() { game.Run("restart\nuntil visible ToShop\nwait 0.6"); }

  // Starts a match of "Solo", "Duet" or "Squad", and waits out its count-down.
  void Fight(std::string_view mode) {
    game.Run(fmt::format(
        "tap ToGameMode\nwait 0.8\ntap {}/Fight\nuntil visible PanelWaiting\nuntil hidden PanelWaiting",
        mode));
  }

  // A component on a new object of the hub, started.
  template <class T, class SetUp>
  T* Add(SetUp setUp) {
    T* component = SceneObject::Create("Test", Scene::Find("UIMain"))->AddComponent<T>(setUp);
    game.Frames();
    return component;
  }

  template <class T>
  static T* Child(const Component& parent) {
    return SceneObject::Create("Child", parent.Owner())->AddComponent<T>();
  }

  template <class T>
  static T* Find() {
    return Scene::FindComponent<T>(Inactive::Include);
  }

  std::string log;
  Object listener;
  Drive::Driver game{{"shooter", &Register}};
};

}  // namespace Qavo::Shooter
