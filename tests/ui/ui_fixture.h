/*
 * Gives UI tests a launched test game with a UI hub, an English device and a 1080 by 1920 screen,
 * and records the messages that reach the hub's subscribers. Start makes the hub, boots the game
 * and then subscribes the transcript, and it can be run again after a shutdown. Add and Find work
 * on the hub that Start made last, while Press feeds the input and runs frames.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/files/saves.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "services/register.h"
#include "support/game_fixture.h"
#include "ui/register.h"
#include "ui/ui_main.h"
#include "ui/window.h"

namespace Qavo {

using testing::ElementsAre;
using Testing::Frames;
using testing::IsEmpty;
using Testing::RunFor;

// Keeps what it hears as lines such as "SetPage Shop Base".
struct Transcript : Object, virtual ISubscriber {
  void Reaction(Message message, const Parameters& parameters) override {
    std::string line = NameOf(message);
    for (const Value& value : parameters) line += " " + value.ToString();
    lines.push_back(line);
  }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

// The test game's profile and the UI services, around a hub that has no parts.
class UITest : public GameFixture {
 protected:
  UITest() {
    RegisterServices();
    RegisterUI();
    Device::OverrideLanguage(SystemLanguage::English);
    Screen::SetResolution({1080, 1920});
    onlyServices = {"Files",       "ReferencesContainer", "Profile",         "Coroutines",
                    "EventsQueue", "Localization",        "Input",           "ItemsFactory",
                    "MorvexAPI",   "TweenAnimation",      "GameStateHandler"};
    Start();
  }

  // Also after a Shutdown.
  void Start() {
    Saves::Forget();
    Launch();
    hub = Testing::FromJson(
              R"({"extends": "Services/UIPortrait", "UIMain": {"mode": "None", "pathToLoading": "None"}})")
              ->GetComponent<UIMain>();
    Boot();
    // Subscribed after Boot, so the transcript does not hold what was sent while booting.
    hub->AddSubscriber(&heard);
  }

  // Under the hub's canvas, and started.
  template <class T = SceneObject>
  T* Add(const std::string& json) {
    SceneObject* object = Testing::FromJson(json, hub->Owner());
    Frames();
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      return object->GetComponent<T>();
    }
  }

  template <class T>
  T* Find(std::string_view name) const {
    // Inactive children count too, so a widget in a closed window is found; the name must exist
    // under the hub.
    return hub->Owner()->FindDeep(name)->GetComponentInChildren<T>(Inactive::Include);
  }

  static void Press(const std::string& key) {
    // Down and up are both injected before the frames run, so a press is not held over into the
    // next call.
    Input::Inject(InputEvent::KeyDown(key));
    Input::Inject(InputEvent::KeyUp(key));
    Frames();
  }

  Handle<UIMain> hub;
  Transcript heard;
};

}  // namespace Qavo
