/*
 * Runs damage through its whole course: a strike or blast reaches a receiver, a processor decides
 * how much counts, and death, respawn and restoring follow as messages. The combat fixture
 * supplies real physics and relays for the hub and the input, whose diaries are compared as text.
 * Strikes go straight to the receiver, without a weapon, while explosions, triggers and respawns
 * need simulated time. The later tests cover the things around units: props, registries, loose
 * parts, decals and the distance counter.
 */
#include "battle/combat/blood.h"
#include "battle/combat/collider_info.h"
#include "battle/combat/crashable_containers.h"
#include "battle/combat/detonator.h"
#include "battle/combat/distance_calculator.h"
#include "battle/combat/explosion_system.h"
#include "battle/combat/hp_processors.h"
#include "battle/match/local/local_services.h"
#include "combat_fixture.h"
#include "engine/render/mesh/mesh_renderer.h"

namespace Qavo {

namespace {

using namespace Testing;
using enum SettingName;

class DamageTest : public CombatTest {
 protected:
  // The striker has id 9 and by default team 0, an enemy of the units made here, which are on team
  // 1. Exactly gives the damage no spread, so results can be compared without a tolerance.
  static void Strike(ICollider* receiver, Collider* collider, float damage, int team = 0) {
    receiver->Process(9, collider, *SettingsOf({{Damage, Exactly(damage)}}), Vec3(0), team);
  }
  // The id is set before any frame runs, so code that reads it in the first frame finds the final
  // value.
  static CrashableObject* MakeProp(const std::string& kind, int id, Vec3 position) {
    SceneObject* prop = Make("Props/" + kind, position);
    prop->GetComponent<CrashableObject>()->id = id;
    Frames();
    return prop->GetComponent<CrashableObject>();
  }
};

TEST_F(DamageTest, TheMultiplierGoesByNameAndTheZoneByShape) {
  const struct {
    std::string name, shape;
    // Each strike is 7.9, cut to 7 before the multiplier: Head takes 70, Rear 14, Left 10.5 and
    // Foot 3.5. Cutting afterwards could not give 10.5. Names are case sensitive, so head takes
    // the plain 7. The zone depends on the shape instead: a sphere counts as a head even on a
    // foot.
    float damage;
    ColliderType zone;
  } hits[] = {{"Head", "Sphere", 70, ColliderType::Head},   {"Head", "Box", 70, ColliderType::Body},
              {"Rear", "Box", 14, ColliderType::Body},      {"Left", "Capsule", 10.5f, ColliderType::Body},
              {"Foot", "Sphere", 3.5f, ColliderType::Head}, {"head", "Box", 7, ColliderType::Body}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.name + hit.shape);
    HitPointsSystem* unit = MakeUnit(Vec3(0));
    SceneObject* part = FromJson("{\"" + hit.shape + "Collider\": {}}", unit->Owner());
    part->name = hit.name;
    // MakeUnit has already run Init once. It runs again so that the part attached since then is
    // taken into account.
    unit->Init();
    ColliderType zone{};
    unit->onDamaged.Add(unit, [&](int, float, ColliderType where) { zone = where; });
    // The strike carries the unit's own team and still hurts, since the default processor does not
    // spare team mates.
    Strike(unit, part->GetComponent<Collider>(), 7.9f, unit->Team());
    EXPECT_EQ(HitPointsOf(unit), 100 - hit.damage);
    EXPECT_EQ(zone, hit.zone);
  }
}

TEST_F(DamageTest, AUnitDiesOnceAndComesBackInPlaceWithoutASpawnPoint) {
  HitPointsSystem* unit = MakeUnit({3, 0, 4}, true);
  Bystander ear;
  unit->AddSubscriber(&ear);
  // A head hit of 15 counts as 150, taking 100 to -50. The second strike finds the unit dead and
  // must change nothing, neither the hit points nor the number of Destroy messages.
  Strike(unit, unit->Owner()->Find("Head")->GetComponent<Collider>(), 15);
  Strike(unit, nullptr, 15);
  EXPECT_EQ(HitPointsOf(unit), -50);
  EXPECT_EQ(ear.Of(Message::Destroy), Texts{"1 1 9 true HPSystem"});
  EXPECT_EQ(Layers::Name(unit->Owner()->Child(0)->Layer()), "ParallelWorld");
  // The two waits enclose the respawn time of about 7 seconds: at 6.9 the unit is still dead and
  // at 7.1 it is back.
  RunFor(6.9f);
  EXPECT_FALSE(unit->IsAlive());
  RunFor(0.2f);
  EXPECT_EQ(hub.Of(Message::ParameterChanged), (Texts{"HP -50 100", "HP 100 100"}));
  EXPECT_EQ(hub.Of(Message::Result), (Texts{"PlayerDead true", "false"}));
  EXPECT_EQ(Layers::Name(unit->Owner()->Layer()), "LocalPlayer");
  EXPECT_EQ(unit->Owner()->Position(), Vec3(3, 0, 4));
}

TEST_F(DamageTest, DamageFromAnotherDeviceArrivesAndOurOwnDoesNotEcho) {
  auto* events = Add<LocalNetEvents>();
  events->AddSubscriber(Instance(StaticType::HitPointsContainer));
  HitPointsSystem* unit = MakeUnit(Vec3(0));
  unit->Damage(9, ColliderType::Body, 10);
  events->RaiseEventAll(NetEvent::Damage, {unit->ViewID(), 25.f, 9, 1});
  events->RaiseEventAll(NetEvent::Damage, {77, 25.f, 9, 1});
  // The local 10 and the remote 25 leave 65. If our own damage came back through the events and
  // were applied again, 55 would remain. The event for the unknown id 77 is logged and affects no
  // unit.
  EXPECT_EQ(HitPointsOf(unit), 65);
  EXPECT_TRUE(log.Has("Hp system '77' is not found"));
}

TEST_F(DamageTest, TheOtherProcessorsSpareTheirTeam) {
  HitPointsSystem* unit = MakeUnit(Vec3(0));
  auto* head = unit->Owner()->Find("Head")->GetComponent<Collider>();
  unit->SetProcessor(std::make_shared<MyHPSystemProcessor>());
  Strike(unit, head, 30.5f, unit->Team());
  Strike(unit, head, 30.5f);
  // The team mate's strike is ignored, and the enemy's 30.5 counts as 30 even on the head, so this
  // processor cuts fractions but applies no head multiplier.
  EXPECT_EQ(HitPointsOf(unit), 70);

  unit->SetProcessor(std::make_shared<RemoteHPSystemProcessor>());
  Strike(unit, head, 5);
  EXPECT_TRUE(log.Has("nwPlayer is null! PeformerId: 9"));

  unit->SetProcessor(std::make_shared<LocalHPSystemProcessor>());
  Strike(unit, head, 30, unit->Team());
  Strike(unit, head, 30);
  Strike(unit, head, 30);
  // The hit points stop at 0 here instead of going negative, and the strike on the dead unit sends
  // no second Hit.
  EXPECT_EQ(HitPointsOf(unit), 0);
  ASSERT_EQ(hub.Count(Message::Hit), 1);
  EXPECT_TRUE(hub.Of(Message::Hit)[0].starts_with("70 "));
}

TEST_F(DamageTest, ABlastHitsEachTargetOnceAsItArrives) {
  HitPointsSystem *near = MakeUnit({2, 0, 0}), *far = MakeUnit({50, 0, 0}), *beyond = MakeUnit({70, 0, 0});
  // The blast spreads over time. By 0.45 seconds it has reached the unit at 2 but not the one at
  // 50, by 0.95 it has reached both, and the one at 70 is outside the radius of 60. Each unit has
  // a body and a head collider, yet loses 5 once.
  Instance<IExplosionSystem>()->Explosion(
      {9, 0, Vec3(0), SettingsOf({{Radius, Clamper(60)}, {Damage, Exactly(5)}})});
  RunFor(0.45f);
  EXPECT_EQ(HitPointsOf(near), 95);
  EXPECT_EQ(HitPointsOf(far), 100);
  RunFor(0.5f);
  EXPECT_EQ(HitPointsOf(far), 95);
  EXPECT_EQ(HitPointsOf(beyond), 100);
}

TEST_F(DamageTest, ABarrelTakesItsNeighboursAlongAndTheHangarRestoresThem) {
  CrashableObject *barrel = MakeProp("Barrel", 1, Vec3(0)), *crate = MakeProp("Crate", 2, {2, 0, 0});
  CrashableObject* unnumbered = MakeProp("Crate", -1, {-2, 0, 0});
  HitPointsSystem* unit = MakeUnit({0, 0, 2});
  const SceneObject* wreck = crate->crashModels[0];
  // GetDamage returns true for the one hit that breaks the prop. The barrel holds 35, so 34 is not
  // enough, the next 1 breaks it, and a further hit on the broken barrel returns false.
  EXPECT_FALSE(barrel->GetDamage(9, 34, Vec3(0)));
  EXPECT_TRUE(barrel->GetDamage(9, 1, Vec3(0)));
  EXPECT_FALSE(barrel->GetDamage(9, 1, Vec3(0)));
  RunFor(0.2f);
  EXPECT_LT(HitPointsOf(unit), 50);
  EXPECT_FALSE(crate->Owner()->Active());
  // This crate is as far from the barrel as the other one, but its id of -1 keeps the blast from
  // breaking it.
  EXPECT_FALSE(unnumbered->crashed);
  // The wreck stays visible while its crate is inactive, so it cannot remain a child of the crate.
  // The return to the hangar makes it one again.
  EXPECT_TRUE(wreck->Active());
  RunFor(crate->disableCrashModelDelay);
  EXPECT_FALSE(wreck->Active());

  hub.Reaction(Message::ToHangar);
  EXPECT_TRUE(crate->Owner()->Active());
  EXPECT_EQ(wreck->Parent(), crate->Owner());
  // The restored crate has its full 70 back: 69 leaves it whole and 1 more breaks it.
  EXPECT_FALSE(crate->GetDamage(9, 69, Vec3(0)));
  EXPECT_TRUE(crate->GetDamage(9, 1, Vec3(0)));
}

struct Rubble : Component, IFractured {
  int Id() const override { return 4; }
  std::string Name() const override { return "Rubble"; }
  void Explode(Vec3, float force) override { forces.push_back(force); }
  // Adding the radius to the force lets one list show which overload was called: force 100 with
  // radius 3 is recorded as 103.
  void Explode(Vec3, float force, float radius, bool, bool, bool, bool) override {
    forces.push_back(force + radius);
  }

  std::vector<float> forces;
};

TEST_F(DamageTest, TheMatchsRegistriesBreakThingsThroughItsEvents) {
  Add<LocalNetEvents>();
  auto* crashables = Add<CrashableContainer>();
  auto* fractured = Add<FracturedContainer>();
  CrashableObject* crate = MakeProp("Crate", 3, Vec3(0));
  auto* rubble = crate->Owner()->AddComponent<Rubble>();
  fractured->AddFracturedObject(rubble);
  crate->GetDamage(9, 2, Vec3(0));
  // Requests by id return false when nothing is registered under it, as with 5 here and 4 for the
  // crates below.
  EXPECT_FALSE(fractured->ExplosionRequest(5, Vec3(0), 1, 1));
  EXPECT_TRUE(fractured->ExplosionRequest(4, Vec3(0), 100, 3));
  EXPECT_EQ(rubble->forces, (std::vector<float>{20, 103}));
  EXPECT_FALSE(crashables->DestroyRequest(4));
  EXPECT_TRUE(crashables->DestroyRequest(3));
  EXPECT_TRUE(crate->crashed);
}

TEST_F(DamageTest, AColliderInfoIsFoundByItsColliderForAsLongAsItLives) {
  auto* registry = Add<ColliderInfoContainer>();
  SceneObject* prop =
      FromJson(R"({"BoxCollider": {}, "CrashableObject": {"id": 1}, "ColliderInfo": {"isCrash": true}})");
  Frames();
  auto* collider = prop->GetComponent<Collider>();
  ASSERT_TRUE(registry->GetInfo(collider));
  EXPECT_EQ(registry->GetInfo(collider)->crashable, prop->GetComponent<ICrashable>());
  // Having an info entry does not make a collider a receiver of damage: the prop is found as
  // crashable, while ReceiverOf returns null.
  EXPECT_FALSE(ReceiverOf(collider));
  DestroyNow(prop->GetComponent<ColliderInfo>());
  EXPECT_FALSE(registry->GetInfo(collider));
}

TEST_F(DamageTest, LoosePartsFlyOffAtDeathAndReturnAtRespawn) {
  HitPointsSystem* unit = MakeUnit(Vec3(0));
  SceneObject* door =
      FromJson(R"({"position": [1, 1, 0], "BoxCollider": {"enabled": false}})", unit->Owner());
  unit->Owner()->AddComponent<Detonator>()->parts = {door->GetComponent<Collider>()};
  Frames();
  Strike(unit, nullptr, 100);
  RunFor(1);
  // The door starts about 1.4 from the origin, so a distance above 3 means that it really flew.
  // After the respawn its parent and its exact local position must both be restored.
  EXPECT_GT(glm::length(door->Position()), 3);
  unit->RespawnNow();
  RunFor(0.2f);
  EXPECT_EQ(door->Parent(), unit->Owner());
  EXPECT_EQ(door->LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(DamageTest, ALayerDestroyerWaitsForItsLayer) {
  const Handle<SceneObject> fence = FromJson(R"({"BoxCollider": {"isTrigger": true, "size": 4},
    "PhysicsLayerDestroyer": {"layer": "Player", "time": 1, "objects": "."}})");
  // The trigger reaches 2 to each side, so both units stand inside it. The first is on the enemy
  // layer and must not start the one second countdown, even though it stays for longer than that.
  MakeUnit({1, 0, 0});
  RunFor(1.5f);
  MakeUnit({-1, 0, 0}, true);
  // Counted from the player's arrival, the fence still stands after 0.5 seconds and is gone after
  // 1.2.
  RunFor(0.5f);
  EXPECT_TRUE(fence);
  RunFor(0.7f);
  EXPECT_FALSE(fence);
}

TEST_F(DamageTest, ADecalLiesOnTheGroundOrGoes) {
  FromJson(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [4, 1, 4]}})");
  const auto decal = [](const char* x) -> Handle<SceneObject> {
    return FromJson(
        std::string(
            R"({"MeshRenderer": {"mesh": "Primitives/Plane"}, "Blood": {"renderer": ".", "mask": "all"}, "position": [)") +
        x + ", 0.5, 0]}");
  };
  // The ground's top is at y = 0 and ends at x = 2, so the second decal hangs half over the edge
  // and is removed. The first is pressed onto the surface: from a height of 0.5, a local y of
  // -0.47 puts its vertices 0.03 above the ground.
  const Handle<SceneObject> whole = decal("0"), overhanging = decal("2");
  Frames();
  EXPECT_FALSE(overhanging);
  ASSERT_TRUE(whole);
  EXPECT_NEAR(whole->GetComponent<MeshRenderer>()->mesh->Positions()[0].y, -0.47f, 1e-3);
}

TEST_F(DamageTest, DistanceIsTheSumOfTheSteps) {
  Relay statistics(StaticType::Statistics);
  auto* odometer = Add<DistanceCalculator>();
  // Forty steps of 0.25 make 10. The position is set after a frame has run, so the starting point
  // at the origin is seen before the first step.
  for (int step = 1; step <= 40; ++step) {
    Frames();
    odometer->Owner()->SetPosition({step * 0.25f, 0, 0});
  }
  // The total is sent as one statistic after a delay, not at every step, so the test waits before
  // reading the relay's diary.
  RunFor(2);
  EXPECT_EQ(statistics.Of(Message::StatisticUpdate), Texts{"Distance 10 true"});
}

}  // namespace

}  // namespace Qavo
