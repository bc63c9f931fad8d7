/*
 * Drives the console as a player would, with injected keys and text, and checks the cheats its
 * subscriber hears, its history and its completion. Injected input takes effect only as frames are
 * stepped, so Press and Type step them before returning. The last test covers the frame rate
 * display, which needs no console.
 */
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "services/app_services_fixture.h"
#include "services/console/development_info.h"
#include "services/console/realtime_console.h"
#include "support/core_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;

// `typed` is the text that the key produces, sent as an event of its own. The frame between down
// and up lets the key be seen held.
void Press(const std::string& key, const std::string& typed = "") {
  Input::Inject(InputEvent::KeyDown(key));
  if (!typed.empty()) Input::Inject(InputEvent::Text(typed));
  Frames();
  Input::Inject(InputEvent::KeyUp(key));
  Frames(4);
}

class ConsoleTest : public AppServicesTest {
 protected:
  ConsoleTest() {
    console->AddSubscriber(&listener);
    Boot();
    // The console must work while game time stands still.
    Time::SetScale(0);
    Press("`", "`");
  }

  static void Type(const std::string& text) {
    Input::Inject(InputEvent::Text(text));
    Frames(4);
  }
  static void Enter(const std::string& command) {
    Type(command);
    Press("Return");
  }

  RealtimeConsole* console = Add<RealtimeConsole>("Console");
  Listener listener;
};

TEST_F(ConsoleTest, TypedCommandsBecomeCheats) {
  // A command's argument arrives either as a number or as a word with the number 0. "nan" must
  // count as a word, though common parsers read it as a number.
  const std::tuple<const char*, Cheat, float, const char*> commands[] = {
      {"Slomo 0.5", Cheat::Slomo, 0.5f, ""},
      {"SETMAP -3", Cheat::SetMap, -3, ""},
      {"credits lots", Cheat::Credits, 0, "lots"},
      {"slomo nan", Cheat::Slomo, 0, "nan"},
      {"debug", Cheat::Debug, 0, ""}};
  for (const auto& [command, cheat, number, word] : commands) {
    Enter(command);
    EXPECT_EQ(listener.last.Get<Cheat>(), cheat) << command;
    EXPECT_EQ(listener.last.Get<float>(), number) << command;
    EXPECT_EQ(Str(listener.last), word) << command;
  }
  EXPECT_FALSE(console->DebugOn());

  Enter("none");
  // An unknown command enters the history but is not sent to subscribers.
  EXPECT_EQ(listener.heard.size(), std::size(commands));
  EXPECT_TRUE(console->Entries().back()->HistoryString().ends_with("none<color=red> - not found!</color>"));
  Press("`", "`");
  EXPECT_FALSE(console->IsShown() || Input::IsTyping());
}

TEST_F(ConsoleTest, UpRecallsTheNewestCommandAndTabCompletes) {
  Enter("expa 1");
  // Log lines share the entries with commands, so this fills them to their limit; "expa 1" must
  // still be recalled afterwards.
  for (int i = 0; i < 1000; ++i) Log::Info("line {}", i);
  Enter("expa 2");
  EXPECT_EQ(console->Entries().size(), RealtimeConsole::kHistoryLimit);
  // The third Up goes past the oldest command and back to the newest.
  for (const char* expected : {"expa 2", "expa 1", "expa 2"}) {
    Press("Up");
    EXPECT_EQ(console->currentCheat, expected);
  }
  Press("Return");

  Type("sl");
  // The first Tab completes the name, and further ones step through its suggested values.
  for (const char* expected : {"slomo", "slomo 0.25", "slomo 0.5"}) {
    Press("Tab");
    EXPECT_EQ(console->currentCheat, expected);
  }
}

TEST_F(AppServicesTest, F9ShowsTheFrameRate) {
  const auto* info = Add<DevelopmentInfo>("DevelopmentData");
  EXPECT_EQ(info->GetPlatformType(), PlatformType::Standalone);
  EXPECT_FALSE(info->textFPS->Owner()->Active());
  Press("F9");
  RunFor(1.5f);
  EXPECT_TRUE(info->textFPS->Owner()->Active());
  EXPECT_EQ(info->textFPS->text, "60.00");
}

}  // namespace
}  // namespace Qavo
