#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/development/cheat.h"
#include "core/registry/static_behaviour.h"
#include "services/console/history.h"
#include "services/console/realtime_debug.h"

namespace Qavo {

class IConsole {
 public:
  static constexpr StaticType kKey = StaticType::Console;
  virtual ~IConsole() = default;

  // Flipped by the "debug" command.
  virtual bool DebugOn() const = 0;
};

// Completions for a cheat's argument.
struct Hint {
  static void Describe(Fields<Hint>& fields);

  Cheat cheat = Cheat::None;
  std::vector<std::string> values;
};

// The developer's overlay: the log, and a command line that sends Cheat [cheat, float, word] to its
// subscribers. Nothing in it depends on game time, so it still works after "slomo 0".
class RealtimeConsole : public StaticBehaviour, public IConsole {
 public:
  static constexpr size_t kHistoryLimit = 500;

  RealtimeConsole() : StaticBehaviour(Walk::ByPosition) {}

  static void Describe(Fields<RealtimeConsole>& fields);
  StaticType ServiceKey() const override { return kKey; }
  std::string Description() const override;
  void Reaction(Message message, const Parameters& parameters = {}) override;
  bool DebugOn() const override { return debugColored; }

  // Shows or hides it.
  void Switch();
  // Runs the input line.
  void Check();

  bool IsShown() const { return console; }
  const std::deque<std::unique_ptr<History>>& Entries() const { return history; }

  bool debug = true;  // log its own doings and forward the log
  bool debugColored = true;
  bool showLogsInConsole = true;
  float hintHeight = 16;            // pixels
  float hintHeightAdditional = 25;  // pixels
  std::string version = "0.1";
  std::string logFile;  // only announced, never written; the name of the log the game writes when empty
  std::vector<Hint> hints;
  std::string openButton = "`";

  std::string currentCheat;  // the input line

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

  void ResetInput();
  void AddEntry(std::unique_ptr<History> entry);
  void HandleKeys();
  void Recall(int direction);
  void Complete();
  void RefreshHints();
  void DrawHistory();
  void DrawHints() const;

  bool console = false;
  std::vector<std::string> cheats;  // every completion, in lower case
  std::vector<std::string> currentHints;
  int currentHintId = -1;
  std::deque<std::unique_ptr<History>> history;
  std::deque<std::string> historyCheats;
  int currentHistoryId = 0;
  std::unique_ptr<RealtimeDebug> forwarder;
};

}  // namespace Qavo
