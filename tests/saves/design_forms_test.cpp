#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "core/data/profile_base.h"
#include "core/references/references_container.h"
#include "drive/driver.h"
#include "engine/content/content_roots.h"

// Tools and copies keep design records in their dictionary form, whose keys are read in the order written.
// tests/saves/design/GAME.json holds every design collection of a game in that form, as an earlier build
// wrote it, and a build must write its design data to the same bytes. Read back over the records that the
// game holds, as a tool's edit is, the file must give those bytes again; where reading derives what the form
// leaves to it (a rank's standard cost, a record read where null was stored, a grade's icon), GAME.read.json
// holds what the earlier build wrote after reading the collection back instead. QAVO_RECORD_SAVES=1 writes
// the files afresh: only for design data that is itself new.
namespace Qavo {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

const ReferencesContainerBase& References() {
  const auto* container =
      dynamic_cast<const ReferencesContainerBase*>(Instance(StaticType::ReferencesContainer));
  if (!container) throw std::runtime_error("the game keeps no design data");
  return *container;
}

Json Written(const ReferencesContainerBase& references) {
  Json written = Json::Object();
  for (const auto& collection : references.collections)
    written.Set(std::string(NameOf(collection->type)), collection->Serialize());
  return written;
}

Json ReadJson(const fs::path& path) { return Json::Parse(ReadText(path)); }

void Record(const fs::path& path, const Json& form) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << form.Dump(2) << '\n';
}

TEST(DesignForms, AreWrittenAndReadBackByteForByte) {
  const fs::path root = fs::path(Content::Root()) / "tests/saves/design";
  for (const Game& game : BuiltGames()) {
    SCOPED_TRACE(game.name);
    Drive::Driver driver(game, {.out = fs::temp_directory_path().string()});
    driver.Frames();
    const ReferencesContainerBase& references = References();
    const Json written = Written(references);
    const fs::path stored = root / (game.name + ".json");
    const fs::path storedRead = root / (game.name + ".read.json");
    const bool recording = std::getenv("QAVO_RECORD_SAVES") != nullptr;
    if (recording) Record(stored, written);
    if (!fs::exists(stored)) {
      ADD_FAILURE() << stored << " is missing: QAVO_RECORD_SAVES=1 writes it";
      continue;
    }
    const Json wanted = ReadJson(stored);
    for (const Json::Member& collection : wanted.Members())
      EXPECT_EQ(written[collection.key].Dump(2), collection.value.Dump(2)) << collection.key;
    EXPECT_EQ(written.Members().size(), wanted.Members().size()) << "the game keeps other collections now";

    Json readBack = Json::Object();
    for (const auto& collection : references.collections) {
      const std::string name(NameOf(collection->type));
      collection->Deserealize(wanted[name]);
      Json again = collection->Serialize();
      if (again.Dump() != wanted[name].Dump()) readBack.Set(name, std::move(again));
    }
    if (recording) Record(storedRead, readBack);
    const Json wantedBack = fs::exists(storedRead) ? ReadJson(storedRead) : Json::Object();
    for (const auto& collection : references.collections) {
      const std::string name(NameOf(collection->type));
      const Json* changed = wantedBack.Find(name);
      const Json* got = readBack.Find(name);
      EXPECT_EQ(got ? got->Dump(2) : wanted[name].Dump(2), changed ? changed->Dump(2) : wanted[name].Dump(2))
          << name << ", read back";
    }
  }
}

}  // namespace
}  // namespace Qavo
