#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/session.h"
#include "drive/failure.h"
#include "drive/hub_watcher.h"
#include "drive/pilots.h"
#include "drive/trace.h"
#include "drive/words.h"
#include "engine/platform/system_language.h"
#include "ui/hub.h"

namespace Qavo::Drive {

struct Options {
  std::string data;  // empty: a temporary folder, removed at the end
  std::string out = ".";
  std::optional<Resolution> size;
  uint64_t seed = 1;
  double clock = 1'750'000'000;
  bool window = false;
  bool verbose = false;
  std::string trace;        // a file to write the run's trace to, or to check it against
  bool checkTrace = false;  // the trace is checked, not written
  SystemLanguage language = SystemLanguage::English;  // what the device says it speaks
};

// Plays a real game in virtual time, a script line at a time; see docs/play-scripts.md.
// Tests can use one directly, and steer between lines:
//   Drive::Driver game({"hero", &Hero::Register});
//   game.Run("until page Base");
class Driver {
 public:
  static constexpr float kFrame = 1.f / 60;

  explicit Driver(const Game& game, Options options = {});
  ~Driver();

  // Runs one line or several, and gives their answers. Throws Failure or BadUsage.
  std::vector<Json> Run(std::string_view lines);
  // Starts the game as the player's program does, with the window open before the first frame and frames
  // run on the clock by its main loop, until a drawn frame has something to tap. Says how many it took.
  Json Launch();

  void Frames(int count = 1);
  void Wait(double seconds);
  // Points are pixels from the bottom left. Each of these takes a frame or two.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void HoldKey(const std::string& key, double seconds);
  void Shot(const std::string& name);
  // The hub keeps it; the watcher keeps only the order in which pages came.
  Page CurrentPage() const { return Hub::ShownPage(); }

  // At the end of the script.
  void Finish() const;

  // What a run hands on to the process that continues it.
  Json SaveState() const;
  void RestoreState(const Json& state);
  // Called between the end of one session and the start of the next. It may replace the process.
  std::function<void()> betweenSessions;

  Options options;

 private:
  // `holds` says what it found in its argument.
  struct Condition {
    std::string wanted;
    std::function<bool(std::string&)> holds;
  };

  void Begin(bool firstFrame = true);
  void Restart(double secondsAway, bool killed = false);
  void OpenDisplay();
  [[noreturn]] void EndWithoutWindow();
  void Command(const std::string& name, Words& words);
  bool InputCommand(const std::string& name, Words& words);
  bool ReportCommand(const std::string& name, Words& words);
  Condition ParseCondition(Words& words) const;
  void Until(const Condition& condition, double seconds);
  void Monkey();
  void MonkeyMove(RandomGenerator& dice, const std::vector<Vec2>& controls);
  Json Stats() const;
  Json Measure(double seconds);

  std::string game;
  GameInfo info;
  HubWatcher watcher;
  std::unique_ptr<Pilot> pilot;  // steering before each frame, if a script asked for it
  std::optional<Trace> trace;
  std::optional<Session> session;
  std::vector<Json> answers;
  bool temporaryData = false;
  int restarts = 0;
  int knownFaults = Log::FaultCount();
  double monkeySeconds = 0;  // still to play
  bool pressing = false;
  bool byFinger = false;
  Vec2 pointer;
};

}  // namespace Qavo::Drive
