#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "core/data/profile_base.h"
#include "drive/driver.h"
#include "engine/content/content_roots.h"

// Saves that players' machines hold were written by earlier builds. Each folder of tests/saves/GAME/ is such
// a save, made by playing a journey, and beside it `loaded.json` holds what every collection read from it, as
// the build that wrote it saw it. A change to how records are stored must read them to the same values.
// QAVO_RECORD_SAVES=1 writes `loaded.json` afresh: only for a save that is itself new.
namespace Qavo {
namespace {

namespace fs = std::filesystem;

// The clock of the runs that wrote the saves, so that nothing that depends on time away differs.
constexpr double kClock = 1'767'225'600;

Json ReadJson(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return Json::Parse(text.str());
}

Json LoadedCollections(const Game& game, const fs::path& save) {
  // Two runs at once, of two builds, must not load each other's copies.
  const fs::path data = fs::temp_directory_path() /
                        fmt::format("qavo-held-{}-{}-{}", getpid(), game.name, save.filename().string());
  fs::remove_all(data);
  fs::copy(save, data, fs::copy_options::recursive);
  Json loaded = Json::Object();
  {
    Drive::Driver driver(game, {.data = data.string(), .out = data.parent_path().string(), .clock = kClock});
    const auto* profile = dynamic_cast<const ProfileBase*>(Instance(StaticType::ProfileCommon));
    for (int frame = 0; frame < 600 && !(profile && profile->IsLoaded()); ++frame) {
      driver.Frames();
      profile = dynamic_cast<const ProfileBase*>(Instance(StaticType::ProfileCommon));
    }
    if (!profile || !profile->IsLoaded()) throw std::runtime_error(game.name + " never loaded its profile");
    for (const DataCollection* collection : profile->Collections())
      loaded.Set(std::string(NameOf(collection->Type())), collection->Serialize());
  }
  // A file kept aside held a value that this build refuses, such as an enumeration's number it no longer
  // knows, though the values read may still match.
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(data))
    EXPECT_NE(file.path().extension(), ".damaged") << file.path().filename();
  fs::remove_all(data);
  return loaded;
}

TEST(HeldSaves, LoadToTheValuesTheyWereWrittenWith) {
  const fs::path root = fs::path(Content::Root()) / "tests/saves";
  int saves = 0;
  for (const Game& game : BuiltGames()) {
    if (!fs::is_directory(root / game.name)) continue;
    for (const fs::directory_entry& save : fs::directory_iterator(root / game.name)) {
      if (!save.is_directory() || save.path().filename() == "expected") continue;
      SCOPED_TRACE(save.path().string());
      const Json loaded = LoadedCollections(game, save.path());
      const fs::path expected = root / game.name / "expected" / (save.path().filename().string() + ".json");
      if (std::getenv("QAVO_RECORD_SAVES")) {
        std::ofstream(expected) << loaded.Dump(2) << '\n';
      } else {
        const Json wanted = ReadJson(expected);
        for (const Json::Member& collection : wanted.Members())
          EXPECT_EQ(loaded[collection.key].Dump(2), collection.value.Dump(2)) << collection.key;
        EXPECT_EQ(loaded.Members().size(), wanted.Members().size())
            << "the profile keeps other collections now";
      }
      ++saves;
    }
  }
  EXPECT_GE(saves, 2 * std::ssize(BuiltGames()));
}

}  // namespace
}  // namespace Qavo
