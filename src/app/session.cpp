#include "app/session.h"

#include <unistd.h>

#include <cstdio>

#include "engine/platform/data_folder.h"
#include "engine/platform/display.h"
#include "engine/text/rich_text.h"

namespace Qavo {

Session::Session(const GameInfo& game, const std::string& dataFolder, bool verbose) : verbose(verbose) {
  {
    const Log::Holding untilTheLogIsOpen;  // what opening the folder finds goes to the log inside it
    DataFolder::Open(dataFolder);
    logFile.emplace(DataFolder::PathOf(LogFile::kName));
    outerHandler = Log::SetHandler([this](const LogEntry& entry) { Record(entry); });
  }
  if (!Scene::Exists(game.scene)) Log::Fault("Game.json: there is no scene \"{}\"", game.scene);
  Scene::Load(game.scene);
}

Session::~Session() {
  Scene::Quit();
  // Once the display is lost the renderer's threads may be left drawing with what the scene holds, and the
  // program ends without letting it go.
  if (!Display::Loss()) Scene::Reset();
  DataFolder::Close();
  Log::SetHandler(std::move(outerHandler));
}

// The log's colours are for a terminal: the file and a pipe get plain text.
void Session::Record(const LogEntry& entry) {
  const auto line = [&entry](std::string_view text) {
    return fmt::format("{:9.3f} {}: {}", Time::UnscaledNow(), entry.level, text);
  };
  logFile->Write(line(RichText::Strip(entry.text)));
  if (verbose && entry.level != LogLevel::Fault) {
    static const bool onTerminal = isatty(STDERR_FILENO) != 0;
    // Written without a check: once the terminal that started the game has closed, every write fails, and the
    // save that the closing asks for must not fail with it. The file has the line all the same.
    const std::string text =
        line(onTerminal ? RichText::ForTerminal(entry.text) : RichText::Strip(entry.text)) + '\n';
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stderr));
  }
  if (outerHandler) outerHandler(entry);
}

}  // namespace Qavo
