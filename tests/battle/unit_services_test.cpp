/*
 * Tests the services around units: finding a target, choosing a mode, laying out spawn points,
 * respawning, placing cover and playing effects. The first tests build their objects in a bare
 * scene, while the last two use the arena, because cover depends on the map and effects need the
 * running services. Positions, radii and counts are picked so that one candidate is just inside a
 * limit and another just outside it, and the expected names follow from that geometry.
 */
#include "battle/control/game_manager.h"
#include "battle/control/game_modes.h"
#include "battle/control/net_player.h"
#include "battle/control/simple_controller.h"
#include "battle/effects/effect_settings.h"
#include "battle/spawns/hideouts.h"
#include "battle/spawns/respawn_controller.h"
#include "battle/spawns/unit_respawner.h"
#include "battle/units_arena.h"
#include "services/effects/ieffects.h"

namespace Qavo {
namespace {

using Testing::FromJson;
using UnitServices = UnitsTest;

TEST_F(UnitServices, TheManagerFindsTheUnitAheadAndTheNearestOne) {
  auto* manager = Add<GameManager>();
  // The position is set before the controller is handed to the manager, and the order of these
  // calls matters to the test, since it settles ties.
  const auto unitAt = [manager](Vec3 position) {
    auto* unit = Add<SimpleController>();
    unit->Owner()->SetPosition(position);
    manager->AddController(unit);
    return unit;
  };
  const IUnitController* self = unitAt(Vec3(0));
  EXPECT_FALSE(manager->GetNearTech(self));
  // One unit past the reach of 60: it lies straight ahead but is never chosen, not even after the
  // nearer one ahead is removed.
  unitAt({0, 0, 61});
  EXPECT_FALSE(manager->GetAngleTech(self));
  const IUnitController* beside = unitAt({5, 0, 0});
  unitAt({-5, 0, 0});
  const IUnitController* ahead = unitAt({0, 0, 60});
  EXPECT_EQ(manager->GetAngleTech(self), ahead);
  // The units at x = 5 and x = -5 are equally near; the one added first wins.
  EXPECT_EQ(manager->GetNearTech(self), beside);
  manager->RemoveController(ahead);
  EXPECT_EQ(manager->GetAngleTech(self), beside);
}

TEST_F(UnitServices, AStartRequestPicksItsMode) {
  // Two files describe the same mode, and the 4 players expected below mean that the first of them
  // is used.
  Testing::MountFiles(
      {{"Entities/Modes/A.json", R"({"class": "GameModeParameters", "mode": "Squad", "players": 4})"},
       {"Entities/Modes/B.json", R"({"class": "GameModeParameters", "mode": "Squad", "players": 5})"}});
  auto* modes = Add<GameModeContainer>();
  modes->Reaction(Message::ToBattle, {GameMode::Squad, true});
  // Without the flag the message is not a start, so the parameters chosen for Squad stay. The
  // request after it has the flag but no mode, which is taken as Solo; no file describes that, so
  // the parameters are cleared.
  modes->Reaction(Message::ToBattle, {GameMode::Duet});
  EXPECT_EQ(modes->currentGameParameters->Players(), 4);
  modes->Reaction(Message::ToBattle, {true});
  EXPECT_FALSE(modes->currentGameParameters);
  EXPECT_TRUE(log.Has("not contains game mode: Solo"));
}

TEST_F(UnitServices, TheSpawnGridSkipsHolesAndObstaclesAndPrefersFreePoints) {
  // Points lie 10 apart from the start corner towards the end corner. The ground covers x from -22
  // to 2, so the column at -30 has nothing under it, and the house stands half a unit from the
  // point at (-10, 0, 10), which drops Spawn_1_1.
  FromJson(R"({"children": [
    {"name": "Ground", "position": [-10, -0.5, 5], "BoxCollider": {"size": [24, 1, 14]}},
    {"name": "House", "position": [-11.5, 1, 10], "BoxCollider": {"size": 2}}]})");
  auto* spawns =
      FromJson(R"({"RespawnController": {"initOnStart": true}, "children": [{"name": "Root", "children": [
    {"name": "StartCorner"}, {"name": "EndCorner", "position": [-35, 0, 10]}]}]})")
          ->GetComponent<RespawnController>();
  Testing::Frames(2);
  std::string names;
  for (const SceneObject* point : spawns->GetNear(-1, Vec3(0), 100, 99)) names += point->name + " ";
  EXPECT_EQ(names, "Spawn_0_0 Spawn_0_1 Spawn_1_0 Spawn_2_0 Spawn_2_1 ");
  // The result follows the order of the grid, not the distance: the asked place is that of
  // Spawn_2_1, but the first point within 100 is returned.
  EXPECT_EQ(spawns->GetNear(-1, {-20, 0, 10}, 100, 1)[0]->name, "Spawn_0_0");

  // With the 2 units of room asked for below, the sphere blocks everything within 20.2 of (0, 0,
  // 2). Spawn_2_0 is 20.1 away and blocked; Spawn_2_1 is 21.5 away and the one free point. Ten
  // tries make a lucky pick unlikely.
  FromJson(R"({"layer": "Unit", "position": [0, 0, 2], "SphereCollider": {"radius": 18.2}})");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spawns->GetPoint(-1, 2)->name, "Spawn_2_1");
  // Room is a preference: no point has 50 units free, and one is still returned.
  EXPECT_TRUE(spawns->GetPoint(-1, 50));

  Destroy(spawns->spawnsRoot);
  Testing::Frames();
  for (const int team : {-1, 3}) EXPECT_FALSE(spawns->GetPoint(team, 2));
  EXPECT_EQ(log.Count("Dictionary is not contain"), 2);
}

// A probe that counts resets and holds a team. Reset is described as a named operation, which lets
// the respawner call it without knowing this class.
class Gauge : public Component, public ITeam {
 public:
  static void Describe(Fields<Gauge>& fields) { fields.Operation("Reset", &Gauge::Reset); }
  void Reset() { ++resets; }
  int Team() const override { return team; }
  void SetTeam(int value) override { team = value; }

  int resets = 0, team = 0;
};

TEST_F(UnitServices, AUnitGetsItsTeamAndIsResetByItsRespawner) {
  SceneObject* unit =
      FromJson(R"({"UnitRespawner": {}, "TeamController": {"team": 2}, "SingleNetPlayer": {"teamID": -1}})");
  const auto* gauge = unit->AddComponent<Gauge>();
  Testing::Frames();
  EXPECT_EQ(gauge->team, 2);
  EXPECT_EQ(unit->GetComponent<INetPlayer>()->NickName(), "Player -1");

  Testing::Listener listener;
  auto* respawner = unit->GetComponent<UnitRespawner>();
  respawner->AddSubscriber(&listener);
  // The unit is switched off first, to show that a respawn brings it back as well as resetting it.
  unit->SetActive(false);
  respawner->Reaction(Message::Respawn);
  EXPECT_TRUE(unit->Active());
  EXPECT_EQ(gauge->resets, 1);
  EXPECT_EQ(listener.heard, std::vector{Message::Respawn});
}

using Yard = UnitsArena;

TEST_F(Yard, CoverSuitsTheMapAndItsGroupsLimit) {
  EnterYard();
  Testing::MountFiles({{"Cover/Sandbags.json", R"({"HideoutMono": {}})"}, {"Cover/Wreck.json", "{}"}});
  // Wreck belongs to another theme than the yard's and has no HideoutMono, so choosing it would
  // lower the counts below. Group 1 stops at three of its four places, group 0 has no limit, and
  // no hideout fits the size Big.
  const SceneObject* field = FromJson(R"({
    "Hideouts": {"path": "Cover/", "hideouts": [{"id": 1, "resource": "Sandbags"}, {"id": 2, "resource": "Wreck", "theme": "Apocalyptic"}]},
    "children": [
      {"name": "Limited", "children": [{"HideoutSpawner": {"probability": 1, "group": 1}, "each": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]}]},
      {"name": "Free", "children": [{"HideoutSpawner": {"probability": 1, "group": 0}, "each": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]}]},
      {"name": "Big", "children": [{"name": "A", "HideoutSpawner": {"probability": 1, "sizes": ["Big"]}}]}]})");
  game.Frames();
  for (auto* spawner : field->GetComponentsInChildren<HideoutSpawner>()) spawner->Reaction(Message::Spawn);
  for (const auto& [group, count] : {std::pair{"Limited", 3u}, {"Free", 4u}, {"Big", 0u}})
    EXPECT_EQ(field->Find(group)->GetComponentsInChildren<HideoutMono>().size(), count) << group;
}

TEST_F(Yard, AnEffectPlaysAtItsPointsUnlessThePlaceIsGiven) {
  SceneObject* gun = FromJson(R"({"EffectSettings": {"settings": [
      {"target": "Shot", "id": 12}, {"target": "Shot", "id": 11, "points": ["A", "B"], "setParent": true}]},
    "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
  auto* effects = gun->GetComponent<EffectSettings>();
  effects->Reaction(Message::EffectRequest, {EffectTarget::Shot});
  effects->Reaction(Message::EffectRequest, {EffectTarget::Shot, gun->Find("C")});
  effects->Reaction(Message::EffectRequest, {EffectTarget::Hit, gun->Find("C")});
  // After this the next Shot must add no child to any point, so the counts below still come from
  // the first two requests: A and B from the entry's own points, C from the place that was given.
  effects->SetEffect(EffectTarget::Shot, 11, {});
  effects->Reaction(Message::EffectRequest, {EffectTarget::Shot});
  ASSERT_EQ(gun->ChildCount(), 3);
  for (const SceneObject* point : gun->Children()) EXPECT_EQ(point->ChildCount(), 1) << point->name;
  EXPECT_FALSE(effects->Play(EffectTarget::Hit, Vec3(0)));
}

}  // namespace
}  // namespace Qavo
