/*
 * Checks scene requests, the messages sent around a load, the cheats and the ways found in a
 * scene. A request is matched against the map entities and loads a scene some frames later, while
 * Scene::Load goes past that list. Tests therefore step frames before they look at the state or at
 * the lines the Recorder has collected.
 */
#include "services/scenes/scenes.h"

#include <gtest/gtest.h>

#include "core/development/cheat.h"
#include "recorder.h"
#include "services/register.h"
#include "services/ways/ways_container.h"
#include "support/world.h"

namespace Qavo {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;

class SceneService : public testing::Test {
 protected:
  SceneService() {
    RegisterServices();
    // Map 4 repeats the path of map 2 in capitals but is unavailable, so it must never be picked.
    // Secret is a scene without a map.
    MountFiles({
        {"Entities/Maps/A.json", R"({"class": "MapEntity", "id": 1, "path": "hangar"})"},
        {"Entities/Maps/B.json", R"({"class": "MapEntity", "id": 2, "path": "port", "isBattle": true})"},
        {"Entities/Maps/C.json", R"({"class": "MapEntity", "id": 3, "path": "farm", "isBattle": true})"},
        {"Entities/Maps/D.json",
         R"({"class": "MapEntity", "id": 4, "path": "PORT", "isBattle": true, "isAvailable": false})"},
        {"Scenes/Hangar.json", "{}"},
        {"Scenes/Secret.json", "{}"},
        {"Scenes/Port.json", R"({"children": [{"name": "Pier", "tag": "Way", "position": [10, 0, 0],
            "children": [{"position": [0, 0, 0]}, {"position": [2, 0, 0]}, {"position": [4, 0, 0]}]}]})"},
    });
    scenes = FromJson(R"({"Scenes": {}, "WaysContainer": {}})")->GetComponent<Scenes>();
    Frames();
  }

  Handle<Scenes> scenes;
};

TEST_F(SceneService, ARequestLoadsTheSceneAFrameLater) {
  const Recorder sent(StaticType::SceneManager);
  EXPECT_FALSE(scenes->InBattle());
  scenes->Reaction(Message::LoadLevelRequest, {"Port"});
  EXPECT_FALSE(scenes->InBattle());
  Frames();
  EXPECT_TRUE(scenes->InBattle());
  scenes->Reaction(Message::LoadLevelRequest, {"hangar", true});
  Frames(2);
  // LevelLoaded carries the map's id, its path and whether it is a battle. The second request
  // passes true and goes without the 0.85 and 0.95 steps; the hangar is no battle, so there is no
  // ToBattle line either.
  EXPECT_EQ(sent.lines, (Lines{"ToBattle Port", "LevelLoading 0.85", "LevelLoading 0.95", "LevelLoading 1",
                               "LevelLoaded 2 port true", "LevelLoading 0", "LevelLoading 1",
                               "LevelLoaded 1 hangar false"}));
}

TEST_F(SceneService, AnUnlistedSceneCannotBeAskedForAndCountsAsABattle) {
  const LogCapture log;
  const Recorder sent(StaticType::SceneManager);
  scenes->Reaction(Message::LoadLevelRequest, {"secret"});
  EXPECT_TRUE(log.Has("Scene by name 'secret' is not found!"));
  Scene::Load("Secret");
  Frames();
  EXPECT_TRUE(log.Has("Secret is absent in maps, fix it!"));
  // With no map to describe it, the scene is reported with id 0 and as a battle.
  EXPECT_EQ(sent.lines, (Lines{"LevelLoading 1", "LevelLoaded 0 secret true"}));
}

TEST_F(SceneService, CheatsLimitTheRandomChoiceAndSetTheTimeScale) {
  // 3.9 is cut to 3, the farm. Map 1 is no battle, so nothing is left to choose from. -1 brings
  // back both available battle maps, and 1e30, far beyond an int, matches nothing.
  const std::pair<float, Lines> cases[] = {{3.9f, {"farm"}}, {1, {}}, {-1, {"port", "farm"}}, {1e30f, {}}};
  for (const auto& [id, candidates] : cases) {
    scenes->Reaction(Message::Cheat, {Cheat::SetMap, id});
    EXPECT_EQ(scenes->GetRandomMap().empty(), candidates.empty());
    EXPECT_EQ(scenes->battleScenes, candidates) << id;
  }
  // The valid scale goes first, so that a negative or NaN one taken by mistake would show in the
  // check.
  for (const float scale : {0.5f, -2.0f, std::nanf("")})
    scenes->Reaction(Message::Cheat, {Cheat::Slomo, scale});
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(SceneService, WaysAreThoseOfTheLoadedScene) {
  IWays* ways = Instance<IWays>();
  EXPECT_EQ(ways->GetRandom(), nullptr);
  Scene::Load("Port");
  Frames();
  Way* way = ways->GetByIndex(0);
  ASSERT_NE(way, nullptr);
  EXPECT_EQ(ways->GetByIndex(1), nullptr);
  EXPECT_EQ(way->ToString(), "Pier(3)");
  // The points are children of Pier at x = 10, so they stand at 10, 12 and 14. From 13 the last
  // two are equally near, and the earlier index wins.
  EXPECT_EQ(way->GetNearIndex({13, 5, 0}), 1);
  EXPECT_EQ(way->GetNear({99, 0, 0})->position.x, 14);
  Scene::Load("Hangar");
  Frames();
  EXPECT_EQ(ways->GetRandom(), nullptr);
}

}  // namespace
}  // namespace Qavo
