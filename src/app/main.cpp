/*
 * Runs one game from the command line to the exit status. main fills CommandLine and hands it to
 * Play, which checks the game's name and the size, loads the game, opens a Session on the data
 * folder, then the window, and stays in the frame loop until that returns. Trouble travels as
 * exceptions: main prints a std::exception to stderr and keeps quiet on AlreadyReported, and both
 * end with status 1. The way down has an order too: the session ends first, while the audio and
 * the display are still open, then the audio closes, then the display.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/session.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/mesh/model_file.h"
#include "services/localization/localization.h"

namespace {

using namespace Qavo;

struct CommandLine {
  std::string game = "hero";
  std::string data;
  std::string size;
  bool fullscreen = false;
  bool verbose = false;
};

// Ends a launch whose trouble the player was already told of.
struct AlreadyReported {};

std::string GameNames() {
  std::vector<std::string> names;
  for (const Game& game : BuiltGames()) names.push_back(game.name);
  return fmt::format("{}", fmt::join(names, ", "));
}

// A second launch on a folder in use brings the running game to the front. While that one has no window yet
// (a double click starts two) it waits a little for it; when none comes, a box says why nothing opens.
void PointToTheRunningGame(const GameInfo& info, const DataFolder::InUse& inUse) {
  using Clock = std::chrono::steady_clock;
  // The time is checked after a try, so the window is looked for at least once, then about every
  // 200 ms for four seconds, some twenty tries. The folder's holder is asked for anew in each
  // round.
  for (const Clock::time_point until = Clock::now() + std::chrono::seconds(4);;) {
    if (Desktop::RaiseWindowOf(DataFolder::HolderOf(inUse.folder))) return;
    if (Clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const std::string title = Localization::TextForFolder("game_title", inUse.folder);
  const std::string text = Localization::TextForFolder("game_running", inUse.folder);
  // An empty text falls back to the title from Game.json and to the exception's own words, so the
  // box has something to say.
  Desktop::ShowMessage(title.empty() ? info.title : title, text.empty() ? inUse.what() : text);
}

void Play(const CommandLine& options) {
  // The iterator outlives the temporary span because it points into the static vector behind
  // BuiltGames, which is also why it can be compared with the end of a second span.
  const auto game = std::ranges::find(BuiltGames(), options.game, &Game::name);
  if (game == BuiltGames().end()) {
    throw std::runtime_error(
        fmt::format("there is no game \"{}\"; try one of: {}", options.game, GameNames()));
  }
  std::string problem;
  const std::optional<Resolution> size =
      options.size.empty() ? std::nullopt : ParseSize(options.size, Display::kSmallestWindow, &problem);
  // An empty `size` has two meanings: no --size was given, which is fine, or it could not be
  // parsed, which ends the launch here, before any content is loaded.
  if (!size && !options.size.empty()) throw std::runtime_error("--size " + problem);

  const GameInfo info = LoadGame(*game);
  Random::Seed(std::random_device()());
  Application::QuitOnSignals();
  CredentialStore::UseKeyring(true);
  ModelFile::ParseAhead(game->name);
  {
    // An optional, so that the try covers only the construction while the session lives on to the
    // end of this block. Its destructor quits the scene and closes the data folder, and must run
    // before Audio::Close and Display::Close below.
    std::optional<Session> session;
    try {
      // This comes before the window opens, so a second launch on the same folder shows no window
      // of its own.
      session.emplace(info, options.data.empty() ? DataFolder::DefaultFor(game->name) : options.data,
                      options.verbose);
    } catch (const DataFolder::InUse& inUse) {
      fmt::print(stderr, "qavo: {}\n", inUse.what());
      PointToTheRunningGame(info, inUse);
      // The session was never built at this point, so leaving runs none of its quit hooks.
      throw AlreadyReported();
    }
    Display::Open({.title = info.title,
                   .size = size.value_or(info.WindowSize()),
                   .mode = options.fullscreen ? DisplayMode::Fullscreen : DisplayMode::Windowed,
                   .fitToDesktop = !size,
                   .windowClass = DesktopName(game->name),
                   .icon = IconOf(game->name)});
    // The sound device can take a while to open; sounds of the first frame start when it has.
    bool first = true, parsingAhead = true;
    FrameLoop::Run([&first, &parsingAhead](bool) {
      // std::exchange gives true on the first call and false from then on, so the device is opened
      // once.
      if (std::exchange(first, false)) Audio::Open(Audio::Output::Device);
      // Waits for the first call on which nothing is loading, then finishes the parsing begun by
      // ParseAhead, once.
      if (parsingAhead && !FrameLoop::IsLoading()) {
        ModelFile::FinishParsingAhead();
        parsingAhead = false;
      }
      return false;
    });
    if (const std::optional<std::string> loss = Display::Loss()) Log::Warning("{}: saving and ending", *loss);
  }  // the quit hooks save
  Audio::Close();
  if (Display::Loss()) {
    // The renderer's threads still run, and the static destructors would free what they use.
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers and need not flush stdio, hence the flush just
    // before it. The session has already ended by now.
    std::_Exit(1);
  }
  Display::Close();
}

}  // namespace

int main(int count, char** arguments) {
  CommandLine options;
  CLI::App parser("Plays one of the Qavo games.", "qavo");
  parser.add_option("game", options.game, "One of: " + GameNames())->capture_default_str();
  parser.add_option("--data", options.data, "Keep saves here, not in $XDG_DATA_HOME/qavo/GAME")
      ->type_name("DIR");
  parser.add_option("--size", options.size, "The window's size; by default it fits the desktop")
      ->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_flag("--verbose", options.verbose, "Print the log, which otherwise goes only to qavo.log");
  parser.footer(
      "Saves, settings and the log, qavo.log, are kept in $XDG_DATA_HOME/qavo/GAME (usually\n"
      "~/.local/share/qavo/GAME); pictures drawn in earlier runs in $XDG_CACHE_HOME/qavo/pictures (usually\n"
      "~/.cache/qavo/pictures), which may be removed at any time.\n"
      "Escape closes a window or opens the menu. The mouse or a finger plays every game; the shooter and "
      "the\n"
      "sniper also take WASD to move, R to reload and the wheel to zoom, the crowd WASD or the arrows, paint "
      "the\n"
      "arrows and Enter, craft Left, Right, Tab, E and Home. man qavo tells more.");
  parser.set_version_flag("--version", "qavo " + Application::Version());
  // The macro returns from main by itself on a bad argument, and also after --help or --version,
  // so Play is not reached then.
  CLI11_PARSE(parser, count, arguments);

  try {
    Play(options);
    // AlreadyReported does not derive from std::exception, so it needs a handler of its own below.
    return 0;
  } catch (const AlreadyReported&) {
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "qavo: {}\n", error.what());
    return 1;
  }
}
