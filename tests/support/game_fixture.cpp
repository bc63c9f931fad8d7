/*
 * Runs a whole game inside a test on a temporary data folder. The constructor mounts the content
 * and starts collecting the log; Launch makes the services, and Boot also waits for the profile.
 * Shutdown closes the folder but leaves its files, so Restart finds what the last run saved, until
 * the destructor removes them.
 */
#include "support/game_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/data/profile_base.h"
#include "core/files/files.h"
#include "core/registry/instantiator.h"
#include "core/registry/register.h"
#include "engine/content/content_roots.h"
#include "engine/platform/data_folder.h"

namespace Qavo {
namespace {

// The game's services as its first scene makes them, or every template of the folder where no scene says.
std::vector<SceneObject*> SystemServices() {
  const SceneObject* scene = Resources::LoadTemplate("Scenes/Main");
  const auto* system = scene ? scene->GetComponentInChildren<Instantiator>(Inactive::Include) : nullptr;
  return system && system->path == "SystemInstantiator" ? system->Sources()
                                                        : Resources::LoadTemplates("SystemInstantiator");
}

std::string NewFolder() {
  std::string path = std::filesystem::temp_directory_path() / "qavo-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `path` ends up holding the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  return path;
}

}  // namespace

GameFixture::GameFixture(std::string name) : game(std::move(name)), dataFolder(NewFolder()) {
  RegisterCore();
  if (!Content::MountGame(game)) throw std::runtime_error("there is no game " + game);
  Log::Written().Add(&listener, [this](const LogEntry& entry) { log.emplace_back(entry.text); });
}

GameFixture::~GameFixture() {
  Shutdown();
  std::filesystem::remove_all(dataFolder);
}

void GameFixture::Launch() {
  DataFolder::Open(dataFolder);
  running = true;
  if (onlyServices.empty()) {
    for (const SceneObject* service : SystemServices()) Instantiate(service);
  }
  for (const std::string& name : onlyServices) {
    const SceneObject* own = Resources::LoadTemplate("SystemInstantiator/" + name);
    // The game's own template comes before the shared one of the same name.
    Instantiate(own ? own : Resources::LoadTemplate("Services/" + name));
  }
}

void GameFixture::Boot() {
  if (!running) Launch();
  // The profile is null until its service exists, so both conditions are tested on each turn.
  if (!Testing::RunUntil([] { return Profile() && Profile()->IsLoaded(); })) {
    throw std::runtime_error("the profile did not load");
  }
}

void GameFixture::Shutdown() {
  // Makes a second call harmless, as when a test has shut down before the destructor does.
  if (!std::exchange(running, false)) return;
  // Quitting comes before the folder closes, so whatever is saved on quitting still has a place to
  // go.
  Scene::Quit();
  Scene::Reset();
  DataFolder::Close();
}

void GameFixture::Restart() {
  Shutdown();
  Boot();
}

void GameFixture::SkipTime(double seconds) {
  // Only the clock jumps; anything that counts frame time advances by a single frame.
  Clock::Set(Clock::UtcNow() + seconds);
  Testing::Frames();
}

ProfileBase* GameFixture::Profile() { return Instance<ProfileBase>(); }

std::string GameFixture::FileOf(ReferenceType type) const {
  // Reads the template, not the running service, so it also works before Launch.
  for (const FileSettings& file :
       Resources::LoadTemplate("SystemInstantiator/Files")->GetComponent<Files>()->settings) {
    if (file.referenceType == type) return dataFolder + "/" + file.path;
  }
  throw std::runtime_error(fmt::format("{} has no file", type));
}

int GameFixture::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace Qavo
