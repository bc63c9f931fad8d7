#include "core/data/profile_base.h"
#include "drive/driver.h"
#include "drive/test_game.h"

using namespace Qavo;

namespace {

ProfileBase& LoadedProfile() {
  // Never destroyed: the fuzzer ends the process without unwinding.
  static Drive::Driver* game =
      std::make_unique<Drive::Driver>(Game{"testgame", &TestGame::RegisterTestGame}).release();
  while (!Instance<ProfileBase>() || !Instance<ProfileBase>()->IsLoaded()) game->Frames();
  Log::SetHandler(nullptr);
  return *Instance<ProfileBase>();
}

}  // namespace

// Reads the text as the file of every collection. Whatever is saved afterwards must parse again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  static ProfileBase& profile = LoadedProfile();
  Json saved;
  try {
    saved = Json::Parse({data, size});
  } catch (const JsonError&) {
    return 0;
  }
  for (DataCollection* collection : profile.Collections()) {
    while (!collection->Items().empty()) collection->Remove(collection->Items().back().get());
    collection->Load(saved);
    Json::Parse(collection->Serialize().Dump());
  }
  return 0;
}
