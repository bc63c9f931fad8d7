/*
 * Runs the console on immediate drawing, so each open frame draws the windows and handles their
 * input together. Log lines arrive as Debug messages from the forwarder and commands from Check,
 * and both go into one bounded history. The input line is shared by typing, Recall and Complete;
 * hints are recomputed after the first two but not after the last.
 */
#include "services/console/realtime_console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log_file.h"
#include "engine/platform/screen.h"
#include "engine/render/debug_gui.h"

namespace Qavo {
namespace {

// "nan" and "inf" count as words: no cheat could use them.
std::optional<float> ParseNumber(std::string_view text) {
  // from_chars takes no leading plus, so it is dropped first and "+5" reads as 5.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "5x" is a word, not 5. A value too large for a float is a word
  // as well.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Area Pixels(int x, int y, int width, int height) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
          static_cast<float>(height)};
}

}  // namespace

void Hint::Describe(Fields<Hint>& fields) {
  fields.Required("cheat", &Hint::cheat).Required("values", &Hint::values);
}

void RealtimeConsole::Describe(Fields<RealtimeConsole>& fields) {
  fields.Optional("debug", &RealtimeConsole::debug)
      .Optional("debugColored", &RealtimeConsole::debugColored)
      .Optional("showLogsInConsole", &RealtimeConsole::showLogsInConsole)
      .Optional("hintHeight", &RealtimeConsole::hintHeight)
      .Optional("hintHeightAdditional", &RealtimeConsole::hintHeightAdditional)
      .Optional("version", &RealtimeConsole::version)
      .Optional("logFile", &RealtimeConsole::logFile)
      .Optional("hints", &RealtimeConsole::hints)
      .Optional("openButton", &RealtimeConsole::openButton);
}

std::string RealtimeConsole::Description() const { return GetName(this); }

void RealtimeConsole::OnCreated() {
  StaticBehaviour::OnCreated();
  for (Cheat cheat : ValuesOf<Cheat>()) cheats.push_back(ToLower(NameOf(cheat)));
  // One completion for each pair, the command and its value parted by a space, as Check splits
  // them. Check ignores case, so the lower case form still runs.
  for (const Hint& hint : hints)
    for (const std::string& value : hint.values)
      cheats.push_back(ToLower(fmt::format("{} {}", hint.cheat, value)));
  if (logFile.empty()) logFile = LogFile::kName;
  // Without `debug` there is no forwarder, and the history then gets only the entered commands.
  if (!debug) return;
  Log::Info("{} fullPath: {}", GetName(this), FormatString(DataFolder::PathOf(logFile), "color:green"));
  forwarder = std::make_unique<RealtimeDebug>();
  forwarder->AddSubscriber(this);
  Log::Info("{}{}", GetName(this), FormatString(" awake!", "color:green"));
}

void RealtimeConsole::OnDestroyed() {
  // Closing an open console gives the keyboard back to the game, which would otherwise stay in
  // typing mode.
  if (console) Switch();
  forwarder.reset();
  StaticBehaviour::OnDestroyed();
}

void RealtimeConsole::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Debug && showLogsInConsole)
    AddEntry(std::make_unique<HistoryLog>(Str(parameters), parameters.Get<Object>()));
}

void RealtimeConsole::AddEntry(std::unique_ptr<History> entry) {
  history.push_back(std::move(entry));
  // Entries come in one at a time, so dropping one is enough to hold the limit.
  if (history.size() > kHistoryLimit) history.pop_front();
}

void RealtimeConsole::Switch() {
  console = !console;
  Input::SetTyping(console);
  ResetInput();
}

void RealtimeConsole::ResetInput() {
  currentCheat.clear();
  // One past the newest command, so that the first Up recalls the newest: with three stored, 3
  // becomes 2.
  currentHistoryId = static_cast<int>(historyCheats.size());
  RefreshHints();
}

void RealtimeConsole::Check() {
  if (currentCheat.empty()) return;
  const std::vector<std::string> pieces = Split(currentCheat, ' ');
  const Cheat cheat = ParseEnumIgnoringCase<Cheat>(pieces[0]).value_or(Cheat::None);
  // A missing argument counts as the number 0 with an empty word. "slomo 0.5" gives 0.5 and no
  // word, while an argument such as "abc" gives 0 and "abc". Pieces after the second are ignored.
  const std::optional<float> parsed = pieces.size() > 1 ? ParseNumber(pieces[1]) : 0.0f;
  const float number = parsed.value_or(0);
  // pieces[1] exists here, because `parsed` can be empty only when there was a second piece.
  const std::string word = parsed ? "" : pieces[1];

  // The line must be stored before ResetInput clears it, and the stored count must grow first,
  // since the recall position is taken from it. Unknown commands are kept too, so they can be
  // recalled and corrected.
  AddEntry(std::make_unique<HistoryCheat>(currentCheat, cheat != Cheat::None));
  historyCheats.push_back(currentCheat);
  if (historyCheats.size() > kHistoryLimit) historyCheats.pop_front();
  ResetInput();
  if (cheat == Cheat::None) return;

  // Flipped before the event, so subscribers that ask DebugOn see the new state.
  if (cheat == Cheat::Debug) debugColored = !debugColored;
  if (debug) Log::Info("Use cheat [{}]! Parameters [float:{}; string:{}]", cheat, ToText(number), word);
  Event(Message::Cheat, {cheat, number, word});
}

void RealtimeConsole::OnFrame() {
  // Nothing is drawn in the frame of the key, so that its character does not reach the input line.
  if (Input::KeyDown(openButton)) return Switch();
  if (!console) return;
  DrawHistory();
  HandleKeys();
  if (!currentHints.empty()) DrawHints();
}

void RealtimeConsole::HandleKeys() {
  if (Input::KeyDown("Return") || Input::KeyDown("Keypad Enter")) Check();
  if (Input::KeyRepeated("Up")) Recall(-1);
  if (Input::KeyRepeated("Down")) Recall(+1);
  if (Input::KeyRepeated("Tab")) Complete();
}

void RealtimeConsole::Recall(int direction) {
  const int count = static_cast<int>(historyCheats.size());
  if (count == 0) return;
  currentHistoryId += direction;
  // Wraps at both ends: Down from the newest, or from a fresh input line, goes to the oldest, and
  // Up from the oldest goes to the newest.
  if (currentHistoryId >= count) currentHistoryId = 0;
  if (currentHistoryId < 0) currentHistoryId = count - 1;
  currentCheat = historyCheats[currentHistoryId];
  RefreshHints();
}

// The list stays as it is, so that the next Tab takes the next completion.
void RealtimeConsole::Complete() {
  if (currentHints.empty()) return;
  // Starts from -1, so the first Tab takes hint 0; with three hints the order is 0, 1, 2, 0.
  currentHintId = (currentHintId + 1) % static_cast<int>(currentHints.size());
  currentCheat = currentHints[currentHintId];
}

void RealtimeConsole::RefreshHints() {
  currentHints.clear();
  currentHintId = -1;
  if (currentCheat.empty()) return;
  // An empty line offers nothing, as every candidate would match it. Candidates keep the order of
  // `cheats`, and one listed twice is offered once.
  for (const std::string& candidate : cheats)
    if (candidate.starts_with(currentCheat) && std::ranges::count(currentHints, candidate) == 0)
      currentHints.push_back(candidate);
}

void RealtimeConsole::DrawHistory() {
  const int width = Screen::Width();
  const int quarter = Screen::Height() / 4;
  // The lines that fit at 14 pixels each, at least one. A height of 1080 gives a quarter of 270,
  // and 222 / 14 + 1 = 16 lines.
  const size_t historyCount = std::max((quarter - 48) / 14 + 1, 1);
  std::string lines;
  // The smaller of the two is subtracted, so a short history starts at 0 and the unsigned index
  // does not wrap.
  for (size_t i = history.size() - std::min(history.size(), historyCount); i < history.size(); ++i)
    lines += history[i]->HistoryString() + "\n";

  DebugGui::BeginWindow(0, Pixels(5, 5, width - 10, quarter + 35), "Realtime Console " + version);
  DebugGui::Label(Pixels(5, 5, width - 20, quarter), FormatString(lines, "color:white"));
  if (DebugGui::TextField("Cheat", Pixels(5, quarter, width - 215, 30), currentCheat, true)) RefreshHints();
  const bool send = DebugGui::Button(Pixels(width - 205, quarter, 95, 30), "Send");
  const bool close = DebugGui::Button(Pixels(width - 110, quarter, 95, 30), "Close");
  DebugGui::EndWindow();
  // Clicks are acted on after EndWindow, so that the input line and the hints do not change while
  // the window is being built.
  if (send) Check();
  if (close) Switch();
}

void RealtimeConsole::DrawHints() const {
  std::string lines;
  // Until the first Tab the id is -1 and no line is highlighted.
  for (int i = 0; i < std::ssize(currentHints); ++i)
    lines += (i == currentHintId ? FormatString(currentHints[i], "color:yellow") : currentHints[i]) + "\n";

  constexpr int kNarrowest = 130;  // an eighth of a portrait window holds no whole command
  const int width = std::max(Screen::Width() / 8, kNarrowest);
  // Three hints at 16 pixels make 48, and the window adds 25 for its frame by default.
  const int height = static_cast<int>(hintHeight * static_cast<float>(currentHints.size()));
  DebugGui::BeginWindow(
      1, Pixels(15, Screen::Height() / 4 + 40, width, static_cast<int>(hintHeightAdditional) + height),
      "HINTS");
  DebugGui::Label(Pixels(12, 18, width, height + 13), lines);
  DebugGui::EndWindow();
}

}  // namespace Qavo
