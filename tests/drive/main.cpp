/*
 * Turns the command line into a run of a script or a check of a game's content, and the outcome
 * into an exit code. Script reads its input line by line, hands each line to the driver, prints
 * the JSON answers to standard output and reports errors to standard error. Between sessions the
 * process replaces itself by execvp, so its memory is lost: the driver's state, the line number
 * and the status travel in the --resume argument, beside a rebuilt command line.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "battle/register.h"
#include "drive/driver.h"
#include "drive/test_game.h"
#include "engine/content/check.h"
#include "engine/content/content_roots.h"

namespace {

using namespace Qavo;
using namespace Qavo::Drive;

// These are the exit codes, and their order counts: Report keeps the greater one, so bad usage
// outranks a failed line and no later line lowers the status.
enum Status { kHeld = 0, kFailed = 1, kBadUsage = 2 };

struct CommandLine {
  std::string game;
  std::string script;
  std::string size;
  std::string resume;
  std::string language;
  bool check = false;
  bool launch = false;
  std::string traceToCheck;
  Options options;
};

// A built game wins over the special names below it. A folder under tests/ in the content root
// runs with RegisterBattle, and a name that fits nothing is bad usage.
Game FindGame(const std::string& name) {
  const auto built = std::ranges::find(BuiltGames(), name, &Game::name);
  if (built != BuiltGames().end()) return *built;
  if (name == "testgame") return {name, &TestGame::RegisterTestGame};
  if (name == "common" || Content::FolderOf(name).starts_with(Content::Root() + "/tests/"))
    return {name, &RegisterBattle};
  throw BadUsage("there is no game \"" + name + "\" in this build");
}

// A last line without a newline still counts: "a\nb" gives "a", then "b", then false. An empty
// line gives true, so it is not mistaken for the end.
bool ReadLine(std::FILE* input, std::string& line) {
  line.clear();
  int letter = 0;
  while ((letter = std::fgetc(input)) != EOF && letter != '\n') line += static_cast<char>(letter);
  return letter != EOF || !line.empty();
}

class Script {
 public:
  explicit Script(const CommandLine& command)
      : command(command),
        interactive(command.script == "-"),
        driver(FindGame(command.game), command.options) {
    driver.betweenSessions = [this] { ContinueInNewProcess(); };
  }

  int Run() {
    // A null pointer is not passed to fclose, so standard input is left open. The "e" in the mode
    // closes the script file when execvp succeeds.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        interactive ? nullptr : std::fopen(command.script.c_str(), "re"), &std::fclose);
    if (!interactive && !file) throw BadUsage("cannot read " + command.script);
    std::FILE* input = interactive ? stdin : file.get();
    // The next process goes on reading where this one stops.
    if (interactive) std::setvbuf(input, nullptr, _IONBF, 0);

    std::string line;
    if (command.launch && command.resume.empty()) {
      fmt::print("{}\n", driver.Launch().Dump());
      std::fflush(stdout);
    }
    if (!command.resume.empty()) {
      const Json state = Json::Parse(command.resume);
      driver.RestoreState(state);
      number = static_cast<int>(state["line"].AsInt());
      status = static_cast<int>(state["status"].AsInt());
      // The script file is opened anew, so lines already run are read past: with number 12, the
      // next one run is the 13th. Standard input keeps its place across execvp.
      for (int skipped = 0; !interactive && skipped < number; ++skipped) ReadLine(input, line);
      // When the hook fires inside a line, the old process is gone before it answers, so in an
      // interactive run this line gives the reply instead.
      RunLine("wait 0");
    }
    // A script file stops at its first line that goes wrong; an interactive run goes on to the end
    // of its input.
    while ((interactive || status == kHeld) && ReadLine(input, line)) {
      ++number;
      RunLine(line);
    }
    if (status == kHeld) Finish();
    return status;
  }

 private:
  void RunLine(const std::string& line) {
    std::vector<Json> answers;
    try {
      answers = driver.Run(line);
      if (interactive && answers.empty() && !Words(line).Empty()) answers = {Json::Object({{"ok", true}})};
    } catch (const Failure& failure) {
      answers = Report(failure, kFailed);
    } catch (const BadUsage& usage) {
      answers = Report(usage, kBadUsage);
    }
    for (const Json& answer : answers) fmt::print("{}\n", answer.Dump());
    // Buffered output would be lost in execvp, and an interactive caller waits for its answer.
    std::fflush(stdout);
  }

  void Finish() {
    try {
      driver.Finish();
    } catch (const Failure& failure) {
      Report(failure, kFailed);
    }
  }

  std::vector<Json> Report(const std::exception& error, Status kind) {
    fmt::print(stderr, "{}:{}: {} (page {})\n", command.script, number, error.what(), driver.CurrentPage());
    // Must come before the status is raised: only the first failure of a run takes a shot, and
    // none is taken after bad usage.
    if (status == kHeld && kind == kFailed) driver.Shot("failure");
    status = std::max<int>(status, kind);
    if (!interactive) return {};
    return {Json::Object({{"ok", false}, {"error", error.what()}})};
  }

  void ContinueInNewProcess() const {
    Json state = driver.SaveState();
    state.Set("line", number);
    state.Set("status", status);
    const Options& options = driver.options;
    std::vector<std::string> words{"qavo-drive", command.game, command.script,
                                   "--data",     options.data, "--out",
                                   options.out,  "--seed",     std::to_string(options.seed),
                                   "--resume",   state.Dump()};
    if (options.size) words.insert(words.end(), {"--size", command.size});
    if (!command.language.empty()) words.insert(words.end(), {"--lang", command.language});
    if (options.window) words.emplace_back("--window");
    if (options.verbose) words.emplace_back("--verbose");
    if (!options.trace.empty())
      words.insert(words.end(), {options.checkTrace ? "--check-trace" : "--trace", options.trace});

    // A build for another processor runs under an emulator, which has to start the next process as well.
    std::string program = "/proc/self/exe";
    if (const std::string emulator = QAVO_EMULATOR; !emulator.empty()) {
      std::vector<std::string> emulated;
      for (Words each(emulator); !each.Empty();) emulated.push_back(each.Take());
      // Resolved now, because once the emulator runs, /proc/self/exe names the emulator.
      words.front() = std::filesystem::read_symlink(program).string();
      words.insert(words.begin(), emulated.begin(), emulated.end());
      program = words.front();
    }

    std::vector<char*> arguments;
    // The pointers lead into words, which must not change before execvp; the list has to end in
    // null.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(program.c_str(), arguments.data());
    throw Failure("cannot start a new process");
  }

  const CommandLine& command;
  const bool interactive;
  Driver driver;
  // Counts blank lines too, and goes on counting across processes, so messages give the line's
  // place in the whole input.
  int number = 0;
  int status = kHeld;
};

int CheckContent(const std::string& game) {
  LoadGame(FindGame(game));
  // What all games share is checked by itself: no one game knows all its classes and layers.
  const int files = Resources::CheckFiles([&game](const ResourceSource& source) {
    return source.Name() == Content::FolderOf(game) || source.Name() == Content::BakedFolderOf(game);
  });
  // The design data is whole only once every collection is in, which is when its records are checked.
  if (const SceneObject* references = Resources::LoadTemplate("SystemInstantiator/ReferencesContainer"))
    Instantiate(references);
  // Faults logged during the reset count as well. The result is kHeld even with faults, which main
  // then turns into kFailed.
  Scene::Reset();
  fmt::print("{}\n", Json::Object({{"files", files}, {"faults", Log::FaultCount()}}).Dump());
  return kHeld;
}

}  // namespace

int main(int count, char** arguments) {
  CommandLine command;
  CLI::App parser("Plays a game from a script; see docs/play-scripts.md.", "qavo-drive");
  parser.add_option("game", command.game, "A game, or a folder of tests/content")->required();
  parser.add_option("script", command.script, "A script, or - for standard input");
  parser.add_option("--data", command.options.data, "The data folder; a temporary one by default");
  parser.add_option("--out", command.options.out, "Where shots go");
  parser.add_option("--size", command.size, "The screen's size, as in 960x540");
  parser.add_option("--seed", command.options.seed, "Seeds the game and the monkey");
  parser.add_option("--clock", command.options.clock, "UTC seconds at the start");
  parser.add_option("--lang", command.language, "The device's language, as in Russian; English by default");
  parser.add_flag("--window", command.options.window, "Show the run in a window");
  parser.add_flag("--verbose", command.options.verbose, "Print the whole log, not only faults");
  parser.add_option("--trace", command.options.trace, "Write the run's digest each game second to this file");
  parser.add_option("--check-trace", command.traceToCheck,
                    "Check the run against a trace that --trace wrote, and fail where it parts from it");
  parser.add_flag("--launch", command.launch,
                  "Start as the player's program does, and say when a drawn frame has something to tap");
  parser.add_flag("--check", command.check, "Load every file of the game's content instead of playing");
  parser.add_option("--resume", command.resume)->group("");
  try {
    parser.parse(count, arguments);
  } catch (const CLI::ParseError& error) {
    // parser.exit prints the help or the error and gives 0 for --help, which is no bad usage.
    return parser.exit(error) == 0 ? kHeld : kBadUsage;
  }

  try {
    std::string problem;
    command.options.size = ParseSize(command.size, 64, &problem);
    if (!command.options.size && !command.size.empty()) throw BadUsage("--size " + problem);
    if (!command.language.empty()) {
      std::string name = command.language;
      // Lets "russian" stand for "Russian". The cast matters because toupper is undefined for
      // negative char values.
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(name);
      if (!language) throw BadUsage("--lang takes a language's name, as in Russian");
      command.options.language = *language;
    }
    // Equal means that both were given or neither.
    if (command.check == !command.script.empty()) throw BadUsage("give either a script or --check");
    if (!command.traceToCheck.empty()) {
      if (!command.options.trace.empty()) throw BadUsage("give either --trace or --check-trace");
      command.options.trace = command.traceToCheck;
      command.options.checkTrace = true;
    }
    const int status = command.check ? CheckContent(command.game) : Script(command).Run();
    // A run whose lines all held still fails if the log has faults; a worse status stays as it is.
    return status == kHeld && Log::FaultCount() > 0 ? kFailed : status;
  } catch (const std::exception& error) {
    fmt::print(stderr, "qavo-drive: {}\n", error.what());
    return dynamic_cast<const BadUsage*>(&error) ? kBadUsage : kFailed;
  }
}
