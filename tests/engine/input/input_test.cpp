/*
 * Feeds made-up input events to the engine and checks the buttons, axes, touches and cursor that a
 * game would see. Injected events take effect with the next frame, so Frame injects a group and
 * then runs one frame, and the state read after it is that of this frame. StateOf and TouchList
 * turn that state into short texts, which lets one comparison cover several flags at once. The
 * tests at the end cover quitting and opening web addresses.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/time.h"
#include "engine/content/content_roots.h"
#include "engine/platform/application.h"
#include "support/world.h"

namespace Engine {
namespace {

using namespace Testing;

// All events given fall into the same frame; without any, a frame passes with no new input.
void Frame(std::initializer_list<InputEvent> events = {}) {
  for (const InputEvent& event : events) Input::Inject(event);
  Frames();
}

std::string StateOf(std::string_view button) {
  return fmt::format("{}{}{}", Input::ButtonDown(button) ? "down " : "",
                     Input::ButtonHeld(button) ? "held " : "", Input::ButtonUp(button) ? "up " : "");
}

// One entry a touch: its id, phase and x.
std::string TouchList() {
  // The phase's number picks the word, so the order here must match that of the enum.
  static constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
  std::string list;
  for (const Touch& touch : Input::Touches()) {
    list += fmt::format("{} {} {};", touch.id, kPhases[static_cast<int>(touch.phase)], touch.position.x);
  }
  return list;
}

TEST(Input, ButtonsFollowTheirKeysEvenWithinOneFrame) {
  Content::MountGame("common");
  // A press and its release within one frame must both be seen, or a quick tap would be lost. The
  // two spellings also show that upper and lower case are the same key.
  Frame({InputEvent::KeyDown("space"), InputEvent::KeyUp("Space")});
  EXPECT_EQ(StateOf("Jump"), "down held up ");
  Frame({InputEvent::KeyDown("Space")});
  EXPECT_EQ(StateOf("Jump"), "down held ");
  // Another press without a release between is a repeat: the button stays held but does not go
  // down again.
  Frame({InputEvent::KeyDown("Space")});
  EXPECT_EQ(StateOf("Jump"), "held ");
  EXPECT_TRUE(Input::KeyRepeated("Space"));
  Frame({InputEvent::KeyUp("Space")});
  EXPECT_EQ(StateOf("Jump"), "up ");

  // While typing, the key gives text and no longer works the button.
  Input::SetTyping(true);
  Frame({InputEvent::KeyDown("Space"), InputEvent::Text(" ")});
  EXPECT_EQ(StateOf("Jump"), "");
  EXPECT_EQ(Input::TypedText(), " ");

  const LogCapture log;
  // StateOf asks for the unknown button three times, yet the fault is logged once.
  EXPECT_EQ(StateOf("Jumb"), "");
  EXPECT_EQ(log.Count("Fault: There is no input button 'Jumb'"), 1);
}

TEST(Input, KeyAxesEaseAndMouseAxesDoNot) {
  Content::MountGame("common");
  // The two mouse movements of the frame add up to 30, which gives 3 on the axis. The key's raw
  // axis is 1 at once, while the eased one has come just a tenth of the way.
  Frame({InputEvent::KeyDown("D"), InputEvent::MouseLook({20, 0}), InputEvent::MouseLook({10, 0})});
  EXPECT_EQ(Input::RawAxis("Horizontal"), 1);
  EXPECT_NEAR(Input::Axis("Horizontal"), 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(Input::Axis("Mouse_X"), 3);
  RunFor(0.5f);
  EXPECT_EQ(Input::Axis("Horizontal"), 1);
  EXPECT_EQ(Input::Axis("Mouse_X"), 0);
  // The eased axis was at 1 and must be below zero after a single frame, so it does not ease back
  // through the old direction first.
  Frame({InputEvent::KeyUp("D"), InputEvent::KeyDown("Left")});
  EXPECT_LT(Input::Axis("Horizontal"), 0);
}

TEST(Input, QuickTapsLoseNoPhase) {
  // The finger goes down, up and down again in one frame. A touch shows one phase a frame, so its
  // end and its second start are put off to the next two frames; the other finger is not held up
  // by this.
  Frame({InputEvent::FingerDown({1, 0}), InputEvent::FingerUp({2, 0}), InputEvent::FingerDown({3, 0}),
         InputEvent::FingerDown({9, 0}, 1)});
  EXPECT_EQ(TouchList(), "0 began 1;1 began 9;");
  EXPECT_TRUE(Input::KeyDown(Input::kMouseLeft));
  // Both moves merge into one, and the delta spans them: 5 - 9 = -4.
  Frame({InputEvent::FingerMove({7, 0}, 1), InputEvent::FingerMove({5, 0}, 1)});
  EXPECT_EQ(TouchList(), "0 ended 2;1 moved 5;");
  EXPECT_EQ(Input::Touches()[1].delta.x, -4);
  Frame();
  EXPECT_EQ(TouchList(), "1 still 5;0 began 3;");
}

TEST(Input, TheMouseIsATouchUnlessTheCursorIsLocked) {
  // The mouse has the id -1, so it cannot be mixed up with fingers, whose ids start at 0 here.
  Frame({InputEvent::MouseMove({4, 0}), InputEvent::KeyDown("MouseLeft")});
  EXPECT_EQ(TouchList(), "-1 began 4;");
  Frame({InputEvent::KeyUp("MouseLeft")});
  EXPECT_EQ(TouchList(), "-1 ended 4;");
  // The press still counts as a key, but a locked cursor points at nothing and makes no touch.
  Input::SetCursorLock(CursorLock::Locked);
  Frame({InputEvent::KeyDown("MouseLeft")});
  EXPECT_EQ(TouchList(), "");
  EXPECT_TRUE(Input::KeyHeld("MouseLeft"));
}

// Whatever a game asks, the pointer is free whenever nobody is playing, and held again on coming back.
TEST(Input, TheCursorIsHeldOnlyWhileSomeoneIsPlaying) {
  using Kind = InputEvent::Kind;
  // One way to stop playing and its way back; the name is shown when a check fails.
  struct Away {
    const char* what;
    std::function<void()> leave, comeBack;
  };
  const std::vector<Away> ways = {
      {"focus", [] { Frame({{Kind::FocusLost}}); }, [] { Frame({{Kind::FocusGained}}); }},
      {"minimised", [] { Frame({{Kind::Suspended}}); }, [] { Frame({{Kind::Resumed}}); }},
      {"paused",
       [] {
         Time::SetScale(0);
         Frame();
       },
       [] {
         Time::SetScale(1);
         Frame();
       }},
  };
  // Asked for once, before the loop. Each return must restore the lock without another request, so
  // the wish has to be kept apart from the lock now in effect.
  Input::SetCursorLock(CursorLock::Locked);
  for (const Away& way : ways) {
    SCOPED_TRACE(way.what);
    Frame();
    EXPECT_EQ(Input::GetCursorLock(), CursorLock::Locked);
    way.leave();
    EXPECT_EQ(Input::GetCursorLock(), CursorLock::None);
    // A press then works the menus, as the mouse is a pointer again.
    Frame({InputEvent::MouseMove({4, 0}), InputEvent::KeyDown("MouseLeft")});
    EXPECT_EQ(TouchList(), "-1 began 4;");
    // Lets go before coming back, so that no press carries over into the next round.
    Frame({InputEvent::KeyUp("MouseLeft")});
    way.comeBack();
    EXPECT_EQ(Input::GetCursorLock(), CursorLock::Locked);
  }
  Input::SetCursorLock(CursorLock::None);
  EXPECT_EQ(Input::GetCursorLock(), CursorLock::None);
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
  Frame({InputEvent::KeyDown("W"), InputEvent::FingerDown({1, 0})});
  // No release arrives for the key or the finger, since they would go to another window. The key
  // must come up by itself, and the touch is canceled rather than ended, so that it does not count
  // as a finished tap.
  Frame({{InputEvent::Kind::FocusLost}});
  EXPECT_TRUE(Input::KeyUp("W"));
  EXPECT_EQ(TouchList(), "0 canceled 1;");
  EXPECT_FALSE(Application::HasFocus());
}

TEST(Application, ClosingTheWindowAsksToQuit) {
  Frame({{InputEvent::Kind::Quit}});
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(Application, OpensWebAddressesOnly) {
  std::vector<std::string> opened;
  // Addresses go to this list instead of the system's browser.
  Application::SetAddressOpener([&](const std::string& address) { opened.push_back(address); });
  // Refused are the empty text, a local file, something that reads as a command-line option, and
  // an address with a space in it. The last one shows that a query is allowed.
  for (const char* address :
       {"", "file:///etc/passwd", "--help", "https://a.test/ b", "https://a.test/?b=c"}) {
    Application::OpenAddress(address);
  }
  // The opener refers to a local variable, so it must be taken out before the test returns.
  Application::SetAddressOpener({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.test/?b=c"});
}

}  // namespace
}  // namespace Engine
