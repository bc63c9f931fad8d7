/*
 * Loads bundles from the shipped folder, the data folder and a loopback HTTP server, and checks
 * the assets, the log and the cache that result. A test starts a loader and steps frames before it
 * asks for assets, since nothing is loaded until the loader has started. Downloads also need real
 * time, so they go through Download and then Await or AwaitEnd.
 */
#include <gtest/gtest.h>

#include "core/interfaces/development_info.h"
#include "engine/content/content_roots.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"
#include "services/bundles/asset_bundles_loader.h"
#include "services/register.h"
#include "services/scenes/scenes.h"
#include "support/loopback_server.h"
#include "support/world.h"

namespace Qavo {
namespace {

using namespace Testing;
using Manner = LoopbackServer::Manner;
constexpr AssetBundleType kUnits = AssetBundleType::Units;

// Gives downloads a fixed platform name: "Linux" is the middle of a request such as
// /7/Linux/remote, between the bundleVersion and the bundle's path.
class TestBuild : public StaticBehaviour, public IDevelopmentInfo {
 public:
  StaticType ServiceKey() const override { return kKey; }
  std::string NetVersion() const override { return "1"; }
  std::string Version() const override { return "1"; }
  PlatformType GetPlatformType() const override { return {}; }
  std::string Platform() const override { return "Linux"; }
};

class Bundles : public testing::Test {
 protected:
  Bundles() {
    RegisterServices();
    Content::MountGame("testgame");
    archive = Disk::Read(Application::StreamingFolder() + "/units.zip").value();
  }

  // Each call points `loader` at a new loader. `version` belongs to the one bundle and decides
  // whether a cached copy still serves; the 7 in the request path stays the same.
  void StartLoader(const std::string& path, const std::string& url = "", int version = 0) {
    loader = FromJson(fmt::format(R"({{"AssetBundlesLoader": {{"url": "{}", "bundleVersion": 7, "bundles": [
        {{"type": "Units", "path": "{}", "additionalPath": "Units/", "version": {}}}]}}}})",
                                  url, path, version))
                 ->GetComponent<AssetBundlesLoader>();
  }

  // The network runs on real time, so frames are stepped until it has answered.
  template <class Condition>
  void Await(Condition condition) {
    // Each pass sleeps at least a millisecond, so a condition that never holds fails after ten
    // seconds or more instead of hanging.
    for (int left = 10000; left > 0 && !condition(); --left) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The condition is evaluated once more here, so it must bear repeating. A failure leaves only
    // this function, and the calling test goes on.
    ASSERT_TRUE(condition());
  }

  void Download(const LoopbackServer& server, const std::string& path, int version = 0) {
    // Made once, as a test may download several times.
    if (!Exists(StaticType::DevelopmentInfo)) SceneObject::Create("Build")->AddComponent<TestBuild>();
    StartLoader(path, server.url, version);
  }

  // Progress reaches 1 after a failed download too, so this tells that loading is over, not that
  // it worked.
  void AwaitEnd() {
    Await([this] { return loader->SummaryProgress() == 1; });
  }
  // The file is scout.prefab, so the capitals also check that names are found whatever their case.
  bool HasScout() { return loader->Get<SceneObject>(kUnits, "SCOUT") != nullptr; }
  static std::vector<std::string> Cached() { return Disk::ListFiles(DataFolder::PathOf("cache")); }

  std::string archive;
  Handle<AssetBundlesLoader> loader;
  LogCapture log;
};

TEST_F(Bundles, AShippedFileIsReadyOnceTheLoaderHasStarted) {
  StartLoader("units.zip");
  EXPECT_FALSE(HasScout());
  EXPECT_TRUE(log.Has("Dicionary is null"));
  Frames();
  EXPECT_TRUE(HasScout());
  EXPECT_TRUE(log.Has("Try to load 'Units': 'assets/qavo/_assetbundles/Units/scout.prefab'"));
  const std::vector<SceneObject*> all = loader->GetAll<SceneObject>(kUnits);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(Instantiate(all[0])->Find("Hat"), nullptr);
  // A type that was never configured gives an empty list and a log line.
  EXPECT_TRUE(loader->GetAll<SceneObject>(AssetBundleType::Weapons).empty());
  EXPECT_TRUE(log.Has("Bundles data 'Weapons' is not found!"));
}

TEST_F(Bundles, TheDataFolderIsLookedInToo) {
  StartLoader("extra.zip");
  Frames();
  EXPECT_FALSE(HasScout());
  EXPECT_TRUE(log.Has("Put 'DevelopmentData' into 'SystemInstantiator' folder!"));
  EXPECT_TRUE(log.Has("Bundles data 'Units' is not loaded yet!"));

  Disk::Write(DataFolder::PathOf("assetbundles/extra.zip"), archive);
  StartLoader("extra.zip");
  Frames();
  EXPECT_TRUE(HasScout());
}

TEST_F(Bundles, ADownloadReportsProgressAndIsCachedByVersion) {
  LoopbackServer server({{"/7/Linux/remote", {archive, Manner::InHalves}}});
  Download(server, "remote");
  Await([this] { return loader->SummaryProgress() > 0; });
  EXPECT_NEAR(loader->SummaryProgress(), 0.5f, 0.01f);
  EXPECT_FALSE(HasScout());
  // Until this is set the server holds back the second half, which keeps the progress at 0.5 for
  // the checks above.
  server.proceed = true;
  AwaitEnd();
  EXPECT_TRUE(HasScout());

  // The count runs on from the first download: the same version comes from the cache (1), a spoilt
  // cache file is fetched again (2) and replaced (still 2), and a new version is fetched (3).
  const auto requestsAfterDownloading = [&](int version) {
    Download(server, "remote", version);
    AwaitEnd();
    EXPECT_TRUE(HasScout());
    return server.requests.load();
  };
  EXPECT_EQ(requestsAfterDownloading(0), 1);
  Disk::Write(DataFolder::PathOf("cache/" + Cached().at(0)), "rotten");
  EXPECT_EQ(requestsAfterDownloading(0), 2);
  EXPECT_EQ(requestsAfterDownloading(0), 2);
  EXPECT_EQ(requestsAfterDownloading(1), 3);
}

TEST_F(Bundles, ABadDownloadIsExplainedAndNeverCached) {
  std::string flipped = archive;
  // The name has ten characters, so this changes one byte ten past its end and leaves the
  // archive's length alone.
  flipped[archive.find("heavy.json") + 20] ^= 0x55;
  // Of the same length as the name it replaces, so that the archive is otherwise sound.
  const std::string name = "assets/qavo/_assetbundles/Units/scout.json";
  // The name has 42 characters, so this is "../x" and 38 more x's.
  const std::string outside = "../x" + std::string(name.size() - 4, 'x');
  std::string climbing = archive;
  // A zip names each entry both before its data and in the directory at its end, so every
  // occurrence is replaced. The loop ends because the new name does not contain the old one.
  for (size_t at; (at = climbing.find(name)) != climbing.npos;) climbing.replace(at, name.size(), outside);

  // Cutting 30 bytes off the end takes away the zip's end record, without which its directory
  // cannot be found. "missing" is left out here, so the server has nothing to give for it.
  const LoopbackServer server({{"/7/Linux/cut", {archive, Manner::CutShort}},
                               {"/7/Linux/truncated", {archive.substr(0, archive.size() - 30)}},
                               {"/7/Linux/flipped", {flipped}},
                               {"/7/Linux/empty", {""}},
                               {"/7/Linux/climbing", {climbing}}});
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "HTTP Error on load 'Units'"},  {"cut", "Network Error on load 'Units'"},
      {"truncated", "truncated' cannot be used"}, {"flipped", "heavy.json' is damaged"},
      {"empty", "empty' cannot be used"},         {"climbing", "xxx' leads outside it"}};
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    // Otherwise an earlier case's lines could satisfy or break the checks of this one.
    log.lines.clear();
    Download(server, path);
    AwaitEnd();
    EXPECT_TRUE(log.Has(error));
    EXPECT_TRUE(log.Has("Bundle is null on load 'Units'"));
    EXPECT_FALSE(log.Has("Loading done!"));
    EXPECT_FALSE(HasScout());
    EXPECT_TRUE(Cached().empty());
  }
}

TEST_F(Bundles, ScenesLoadFromABundle) {
  loader = FromJson(R"({"ScenesFromBundles": {},
      "AssetBundlesLoader": {"bundles": [{"type": "Scenes", "path": "scenes.zip", "extension": "json"}]}})")
               ->GetComponent<AssetBundlesLoader>();
  Frames();
  loader->LoadScene(AssetBundleType::Scenes, "Moon");
  // The path in the message ends in the scene's name and the bundle's configured extension.
  EXPECT_TRUE(log.Has("Bundle 'Scenes' does not contain scene 'Assets/Qavo/_Scenes/Moon.json'!"));

  const std::function<void()> ways[] = {
      [this] { loader->LoadScene(AssetBundleType::Scenes, "Arena"); },
      [] { Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest); },
      [] { Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest, {true}); },
      [] { FromJson(R"({"ScenesLoader": {"pathToScenes": ["scenes.zip"]}})"); }};
  for (const auto& load : ways) {
    load();
    Frames(2);
    ASSERT_NE(Scene::Find("Arena"), nullptr);
    // An Arena left standing would let the next way pass without loading anything.
    DestroyNow(Scene::Find("Arena"));
  }
}

}  // namespace
}  // namespace Qavo
