#include "app/session.h"

#include "engine/platform/data_folder.h"

namespace Qavo {

Session::Session(const GameInfo& game, const std::string& dataFolder, bool verbose) : verbose(verbose) {
  {
    const Log::Holding untilTheLogIsOpen;  // what opening the folder finds goes to the log inside it
    DataFolder::Open(dataFolder);
    logFile.emplace(DataFolder::PathOf("qavo.log"));
    outerHandler = Log::SetHandler([this](const LogEntry& entry) { Record(entry); });
  }
  if (!Scene::Exists(game.scene)) Log::Fault("Game.json: there is no scene \"{}\"", game.scene);
  Scene::Load(game.scene);
}

Session::~Session() {
  Scene::Quit();
  Scene::Reset();
  DataFolder::Close();
  Log::SetHandler(std::move(outerHandler));
}

void Session::Record(const LogEntry& entry) {
  const std::string line = fmt::format("{:9.3f} {}: {}", Time::UnscaledNow(), entry.level, entry.text);
  logFile->Write(line);
  if (verbose && entry.level != LogLevel::Fault) fmt::print(stderr, "{}\n", line);
  if (outerHandler) outerHandler(entry);
}

}  // namespace Qavo
