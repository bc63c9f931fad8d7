/*
 * Fires, reloads, swaps and aims weapons by sending the same button and axis messages that a
 * player's input gives. MakeGun builds a gun from JSON, starts it and connects it to the input;
 * the other tests take whole weapons through a unit's WeaponSwitcher. Results are read from the
 * Cage setting, hit points, recorded messages and objects found in the scene. Guns stay connected
 * to the input while they exist, so one press reaches them all, and tests that make several must
 * allow for that or destroy the old one.
 */
#include "battle/combat/pick_ups.h"
#include "battle/entities/shooter_services.h"
#include "battle/weapons/aiming_systems.h"
#include "battle/weapons/ballistic_aiming.h"
#include "battle/weapons/beam.h"
#include "battle/weapons/lines.h"
#include "battle/weapons/modules.h"
#include "battle/weapons/recoil.h"
#include "battle/weapons/shells.h"
#include "battle/weapons/weapon_behavior.h"
#include "battle/weapons/weapon_storage.h"
#include "battle/weapons/weapon_sync.h"
#include "combat_fixture.h"
#include "engine/platform/disk.h"
#include "engine/render/line_renderer.h"

namespace Qavo {

namespace {

using namespace Testing;
using enum SettingName;

class WeaponsTest : public CombatTest {
 protected:
  // A weapon of performer 9 and team 0 at chest height, looking along +z and listening to the input.
  WeaponBehavior* MakeGun(WeaponType type, const std::string& settings = "", const std::string& fields = "",
                          const std::string& others = "") {
    // The arguments are spliced in as text: extra settings and other components start with a
    // comma, fields do not. The base values give one shot per 0.1 s (600 a minute), a reload of 1
    // s, a cage of 3, a reach of 20 and a damage of 10.
    SceneObject* object = FromJson(R"({"position": [0, 1, 0], "children": [{"name": "use_point"}],
      "SettingsContainer": {"settings": {"RPM": 600, "Scope": 20, "Damage": [10, 10, 10], "Cooldown": 1, "Cage": 3)" +
                                   settings + R"(}},
      "WeaponBehavior": {)" + fields +
                                   "}" + others + "}");
    auto* gun = object->GetComponent<WeaponBehavior>();
    gun->Init(type, HitType::Bullet, nullptr);
    gun->SetPerformerId(9);
    input.AddSubscriber(gun);
    RunFor(0.6f);
    return gun;
  }
  void Send(ButtonKey key, ButtonMode mode) { input.Event(Message::Button, {key, mode}); }
  void Pull() { Send(ButtonKey::Fire1, ButtonMode::Press); }
  void Hold(float seconds) {
    // One press goes out for each frame, the way a held button is reported, and the time passes
    // here, so callers need not run it again.
    for (float held = 0; held < seconds; held += kFrame) Pull(), Frames();
  }
  static float Of(WeaponBehavior* gun, SettingName name) {
    return gun->GetSettingsContainer()->GetSetting(name)->current;
  }
};

TEST_F(WeaponsTest, FiresAtItsRateAndReloadsFromItsStock) {
  WeaponBehavior* gun = MakeGun(WeaponType::Ray, R"(, "Ammunition": 5)");
  Bystander ear;
  gun->AddSubscriber(&ear);
  Pull();
  // This press comes within the 0.1 s between shots, so it is ignored and the cage loses one
  // cartridge, not two.
  Pull();
  EXPECT_EQ(Of(gun, Cage), 2);
  Hold(0.9f);
  EXPECT_EQ(ear.Count(Message::WeaponUsed), 3);
  // The logic that Start built still reaches the behaviour.
  EXPECT_EQ(ear.Of(Message::AnimationRequest), Texts{"Reload true"});
  RunFor(0.5f);
  // The texts give the cage and then the stock: the reload moved 3 of the 5 cartridges.
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "Cage 3 2");

  Hold(6);
  // Three shots from the first cage and all five from the stock. The cartridge added next makes
  // the ninth, and holding for 1.2 s leaves time for the reload before it.
  EXPECT_EQ(ear.Count(Message::WeaponUsed), 8);
  gun->GetSettingsContainer()->GetSetting(Ammunition)->Plus(1);
  Hold(1.2f);
  EXPECT_EQ(ear.Count(Message::WeaponUsed), 9) << "an empty weapon waits for stock";
}

TEST_F(WeaponsTest, AReloadWithoutStockLeavesALoadedWeaponReady) {
  // The pair is the current and the greatest value, so the stock is empty while the cage is full.
  // The reload must not start, or Use would have to wait for it.
  WeaponBehavior* gun = MakeGun(WeaponType::Ray, R"(, "Ammunition": [0, 5])");
  Send(ButtonKey::Reload, ButtonMode::Down);
  EXPECT_TRUE(gun->Use());
}

TEST_F(WeaponsTest, AWeaponTakenUpAgainInMidReloadStillCountsItsCartridges) {
  WeaponBehavior* gun = MakeGun(WeaponType::Ray);
  Hold(0.5f);
  ASSERT_EQ(Of(gun, Cage), 0);
  // A second Init, with the reload still running, must not make the empty gun ready. The full
  // second has to pass, and the shot after it takes the cage from 3 to 2.
  gun->Init(WeaponType::Ray, HitType::Bullet, nullptr);
  EXPECT_FALSE(gun->Use());
  RunFor(1.1f);
  Pull();
  EXPECT_EQ(Of(gun, Cage), 2);
}

TEST_F(WeaponsTest, EachKindHurtsInItsPerformersNameAndReloads) {
  const std::string flight = R"(, "Speed": 60, "AngularSpeed": 10, "LifeTime": [3, 3, 3], "Radius": 2.5)";
  const struct {
    WeaponType type;
    std::string settings, fields;
    // The victims stand where each kind can reach them: a melee blow also hits beside and behind,
    // and the grenade comes down at 19, as in the arc test below.
    Vec3 victim;
  } kinds[] = {
      {WeaponType::Ray, "", "", {0, 0, 10}},
      {WeaponType::Melee, "", "", {3, 0, -3}},
      {WeaponType::Shell, flight, R"("shellId": 0)", {0, 0, 12}},
      {WeaponType::Grenader, flight, R"("shellId": 1)", {0, 0, 19}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(NameOf(kind.type));
    HitPointsSystem* victim = MakeUnit(kind.victim);
    std::vector<int> performers;
    victim->onDamaged.Add(victim,
                          [&](int performer, float, ColliderType) { performers.push_back(performer); });
    WeaponBehavior* gun = MakeGun(kind.type, kind.settings, kind.fields);
    Send(ButtonKey::Fire1, ButtonMode::Down);
    Pull();
    // The limit is just under the shells' life of 3 s, so the damage must come from reaching the
    // victim and not from bursting of old age.
    ASSERT_TRUE(RunUntil([&] { return !performers.empty(); }, 2.9f));
    EXPECT_EQ(performers.front(), 9);
    EXPECT_EQ(Of(gun, Cage), 2);
    Send(ButtonKey::Reload, ButtonMode::Down);
    RunFor(1.1f);
    EXPECT_EQ(Of(gun, Cage), 3);
    EXPECT_FALSE(Scene::FindComponent<ShellBehavior>());
    // The gun would go on hearing the presses meant for the next kind, and the victim could stand
    // in its way, so both are destroyed at once.
    DestroyNow(gun->Owner());
    DestroyNow(victim->Owner());
  }
}

TEST_F(WeaponsTest, ARayStopsAtItsScopeAndStillHitsARespawnedUnit) {
  // One past the gun's reach of 20. The respawn then puts the same unit at 19, where a single hit
  // takes 10 of its 100.
  HitPointsSystem* victim = MakeUnit({0, 0, 21});
  MakeGun(WeaponType::Ray);
  Pull();
  EXPECT_EQ(HitPointsOf(victim), 100);
  victim->RespawnReceive({0, 0, 19}, Quat());
  RunFor(0.6f);
  Pull();
  EXPECT_EQ(HitPointsOf(victim), 90);
}

TEST_F(WeaponsTest, ShellsPassTheirOwnTeamAndBurstOnceAtAWallOrOfAge) {
  Bystander blasts;
  Registry::AddSubscriber(StaticType::ExplosionSystem, &blasts);
  MakeUnit({0, 0, 4}, false, 0);
  // Two colliders on one wall give the shell two contacts at once, and still one burst is
  // expected. The teammate at z = 4 is in the line of flight, so a burst there would fail the
  // check that z is above 8.
  SceneObject* wall = FromJson(
      R"({"position": [0, 1, 9], "BoxCollider": {"size": [9, 9, 1]}, "BoxCollider#2": {"size": [9, 9, 1]}})");
  MakeGun(WeaponType::Shell, R"(, "Speed": 20, "LifeTime": [2, 2, 2])", R"("shellId": 2)");
  Pull();
  RunFor(1);
  ASSERT_EQ(blasts.Count(Message::Explosion), 1);
  EXPECT_GT(blasts.entries.back().second.Get<Vec3>().z, 8);

  DestroyNow(wall);
  Pull();
  // With the wall gone the shell lives for its full 2 s: nothing yet at 1.9, and a burst by 2.1.
  RunFor(1.9f);
  EXPECT_EQ(blasts.Count(Message::Explosion), 1);
  RunFor(0.2f);
  EXPECT_EQ(blasts.Count(Message::Explosion), 2);
}

TEST_F(WeaponsTest, NoShellIsMadeOfAnUnknownIdOrOfAGrenadeWithoutAnArc) {
  // Both guns hear the single press below. Shell 1 is the grenade used by the launcher above, and
  // a gun of type Shell gives it no arc to follow.
  for (const char* fields : {R"("shellId": 77)", R"("shellId": 1)"}) MakeGun(WeaponType::Shell, "", fields);
  Pull();
  EXPECT_TRUE(log.Has("does not exist!"));
  EXPECT_TRUE(log.Has("Shell [1] cannot fly"));
  EXPECT_FALSE(Scene::FindComponent<ShellBehavior>());
}

TEST_F(WeaponsTest, TheSpawnerPutsItsTurretWhereTheHologramStood) {
  FromJson(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [50, 1, 50]}})");
  WeaponBehavior* gun = MakeGun(WeaponType::Spawner, "", R"("mode": "Up")");
  // The gun looks level from a height of 1, so its line does not meet the ground and there is no
  // place for a turret.
  Send(ButtonKey::Fire1, ButtonMode::Up);
  EXPECT_FALSE(Scene::Find("TurretWeapon(Clone)"));

  // Turned to +x and tilted down by 45 degrees from a height of 1, the gun points at the ground at
  // (1, 0, 0). The turret must take over the turn but not the tilt.
  gun->Owner()->SetLocalEuler({45, 90, 0});
  RunFor(0.2f);
  Hold(0.1f);
  EXPECT_TRUE(Scene::Find("TurretHologram(Clone)"));
  Send(ButtonKey::Fire1, ButtonMode::Up);
  const SceneObject* turret = Scene::Find("TurretWeapon(Clone)");
  ASSERT_TRUE(turret);
  EXPECT_LT(glm::distance(turret->Position(), Vec3(1, 0, 0)), 0.01f);
  EXPECT_LT(AngleBetween(turret->Forward(), kRight), 0.5f);
  EXPECT_FALSE(Scene::Find("TurretHologram(Clone)"));
}

TEST_F(WeaponsTest, TheLaunchersArcShowsUntilItFires) {
  MakeGun(WeaponType::Grenader, "", R"("mode": "Up")", R"(, "LocalLine": {"weapon": "."})");
  Pull();
  const auto* line = Scene::FindComponent<LineRenderer>();
  ASSERT_TRUE(line);
  ASSERT_EQ(line->points.size(), 12u);
  // The arc ends at the height of the gun, 19 ahead. The middle point above 5 shows that the steep
  // path was taken.
  EXPECT_LT(glm::distance(line->points.back(), Vec3(0, 1, 19)), 0.05f);
  EXPECT_GT(line->points[6].y, 5);
  Send(ButtonKey::Fire1, ButtonMode::Up);
  EXPECT_FALSE(line->Enabled());
}

TEST(BallisticAimingTest, PrefersTheSteepArcWithinItsLimits) {
  // For 10 units at speed 12 the sine of twice the angle is about 0.68, which gives 0.374 or 1.197
  // radians. The steep one is within 1.22 here; a limit of 1 rules it out and leaves the flat one,
  // 21.4 degrees. At 100 units neither exists, and the lower limit is returned.
  EXPECT_NEAR(BallisticAiming::GetAngle(10, 0, 12, -0.35f, 1.22f), 1.1965f, 1e-3);
  EXPECT_NEAR(BallisticAiming::GetAngle(10, 0, 12, -0.35f, 1) * kRadToDeg, 21.4f, 0.1);
  EXPECT_EQ(BallisticAiming::GetAngle(100, 0, 12, 0.1f, 1), 0.1f);
}

TEST_F(WeaponsTest, OnlyThePlayersSwitcherObeysTheWheel) {
  std::vector<WeaponSwitcher*> switchers;
  for (const bool mine : {true, false}) {
    switchers.push_back(MakeUnit({mine ? 0 : 9, 0, 0}, mine)->GetComponent<WeaponSwitcher>());
    for (const char* kind : {"Rifle", "Smg"})
      ASSERT_TRUE(switchers.back()->GetWeapon(MakeWeapon(kind), false));
  }
  RunFor(0.5f);
  // A turn of 0.05 is too small to count, so the Smg taken last stays in hand; the full step back
  // selects the rifle, while the other unit keeps its Smg.
  input.Event(Message::Axis, {Axis::Mouse_Scroll, 0.05f});
  EXPECT_EQ(switchers[0]->Held()->WeaponData()->Id(), 11);
  input.Event(Message::Axis, {Axis::Mouse_Scroll, -1.f});
  EXPECT_EQ(switchers[0]->Held()->WeaponData()->Id(), 10);
  EXPECT_EQ(switchers[1]->Held()->WeaponData()->Id(), 11);
  EXPECT_FALSE(switchers[0]->weapons[1]->Active());

  // A bot's shots reach neither the HUD nor the player's trigger, and a weapon put away hears no button.
  RunFor(0.5f);
  // Taking and switching weapons has already filled the record, so it is emptied before the bot's
  // shot is counted.
  hub.entries.clear();
  EXPECT_TRUE(switchers[1]->Held()->Fire());
  EXPECT_EQ(hub.Count(Message::ParameterChanged), 0);
  hub.Reaction(Message::Button, {ButtonKey::Fire1, ButtonMode::Press});
  EXPECT_EQ(Of(switchers[0]->Held(), Cage), 23);
  EXPECT_EQ(Of(switchers[0]->weapons[1]->GetComponent<WeaponBehavior>(), Cage), 36);
}

TEST_F(WeaponsTest, AForcedTakeDropsTheHeldWeaponAndNoOther) {
  auto* switcher = MakeUnit(Vec3(0), true)->GetComponent<WeaponSwitcher>();
  auto* inventory = switcher->GetComponent<Inventory>();
  SceneObject *rifle = MakeWeapon("Rifle"), *smg = MakeWeapon("Smg"), *sniper = MakeWeapon("Sniper"),
              *blaster = MakeWeapon("Blaster");
  switcher->GetWeapon(rifle, false);
  // The second place is still free, yet a forced take drops the held rifle. The dropped weapon has
  // no parent, and its sphere is enabled so that a touch can take it again.
  switcher->GetWeapon(smg, true);
  EXPECT_EQ(inventory->CurrentWeight(), 10) << "even from a slot with room";
  EXPECT_FALSE(rifle->Parent());
  EXPECT_TRUE(rifle->GetComponent<SphereCollider>()->Enabled());

  switcher->GetWeapon(sniper, false);
  // Makes the Smg the held weapon, although the sniper was taken last. The forced take must then
  // drop the Smg, and the sniper moves up to the first place.
  switcher->SetCurrent(0);
  EXPECT_FALSE(switcher->GetWeapon(blaster, false));
  EXPECT_TRUE(switcher->GetWeapon(blaster, true));
  EXPECT_EQ(switcher->weapons, (std::vector<Handle<SceneObject>>{sniper, blaster}));
  EXPECT_FALSE(inventory->GetItem(ItemShopType::ItemPrimary, 11));
  EXPECT_TRUE(inventory->GetItem(ItemShopType::ItemPrimary, 13));
}

TEST_F(WeaponsTest, AMissingOrDamagedSettingsFileLeavesTheDefaults) {
  const std::string file = DataFolder::PathOf("assetbundles/Weapons/json/weapons/Weapon_Rifle_Name.json");
  // Reads the file before it is overwritten, to make sure that this is the one with the rifle's
  // settings.
  EXPECT_EQ(Json::Parse(*Disk::Read(file))["settings"]["list"].Items()[1]["value"]["current"].AsDouble(),
            480);
  // Nothing at all, text cut short, the wrong kind of value, and an entry without its value. After
  // each of them the rifle can still be taken, with the prefab's own id of -1 and cage of 7. The
  // log is emptied each time so that an earlier message cannot satisfy the check.
  for (const char* text : {"", "{\"name\": ", "[]", R"({"settings": {"list": [{"settingName": "RPM"}]}})"}) {
    SCOPED_TRACE(text);
    log.lines.clear();
    Disk::Write(file, text);
    auto* switcher = MakeUnit(Vec3(0))->GetComponent<WeaponSwitcher>();
    SceneObject* rifle = MakeWeapon("Rifle");
    ASSERT_TRUE(switcher->GetWeapon(rifle, false));
    EXPECT_TRUE(log.Has("Error: Weapon 'Weapon_Rifle_Name' is NULL!"));
    EXPECT_EQ(rifle->GetComponent<InventoryItem>()->id, -1);
    EXPECT_EQ(Of(switcher->Held(), Cage), 7);
  }
  // A name is not treated as a path, even where that path would lead to a good file. Asking twice
  // for a good name gives the same object.
  EXPECT_FALSE(Instance<IWeaponStorage>()->GetSettings("../weapons/Weapon_Smg_Name"));
  EXPECT_EQ(Instance<IWeaponStorage>()->GetSettings("Weapon_Smg_Name"),
            Instance<IWeaponStorage>()->GetSettings("Weapon_Smg_Name"));
}

TEST_F(WeaponsTest, ARecordLoadsFromADictionaryThatNamesItsClassInAnyCase) {
  WeaponSettings record;
  // A setting may be named by its number; 9 is read back as Cage. The class is matched without
  // regard to case.
  record.Load(Json::Parse(R"({"id": 4, "weaponClass": "sniperRIFLE",
    "settings": [{"settingName": 9, "value": {"min": 0, "current": 5, "max": 8}}]})"));
  EXPECT_EQ(record.id, 4);
  EXPECT_EQ(record.weaponClass, WeaponClass::SniperRifle);
  ASSERT_TRUE(record.settings);
  EXPECT_EQ(*record.settings->Get(Cage), Clamper(5, 8));
}

TEST_F(WeaponsTest, AShotLineLastsTenSecondsAndAPlainOneStays) {
  SceneObject* muzzle = FromJson(R"({"position": [0, 1, 0], "rotation": [0, 90, 0]})");
  // The line runs 100 units forward from the muzzle, which is turned to +x, and keeps the muzzle's
  // height of 1.
  Scene::FindComponent<Lines>()->Reaction(Message::WeaponUsed, {muzzle});
  // The shot's line must be looked up before the plain one is created, or the search could find
  // the wrong one. A handle turns false once its object is destroyed.
  const Handle<LineRenderer> shot = Scene::FindComponent<LineRenderer>(),
                             plain = Lines::Create(muzzle, Color());
  ASSERT_TRUE(shot);
  EXPECT_LT(glm::distance(shot->points[1], Vec3(100, 1, 0)), 0.01f);
  RunFor(10.2f);
  EXPECT_FALSE(shot);
  EXPECT_TRUE(plain);
}

TEST_F(WeaponsTest, ASyncShowsEachWeaponOnce) {
  Make("Services/Entities");
  auto* sync =
      FromJson(R"({"WeaponPoint": {}, "WeaponSync": {"weaponPoint": "."}})")->GetComponent<WeaponSync>();
  Bystander ear;
  sync->AddSubscriber(&ear);
  // The repeated 10 is ignored and 99 is unknown, which leaves two models made. The second
  // replaces the first, so the point has one child.
  for (const int id : {10, 10, 99, 21}) sync->SetWeaponId(id);
  EXPECT_EQ(ear.Count(Message::ModelInstantiated), 2);
  EXPECT_TRUE(log.Has("Entity id '99' was not found!"));
  EXPECT_EQ(sync->Owner()->ChildCount(), 1);
  sync->Attack();
  for (const Message cue : {Message::EffectRequest, Message::SoundRequest})
    EXPECT_EQ(ear.Of(cue), Texts{"Shot"});
}

TEST_F(WeaponsTest, AMountFollowsOnlyWithinItsCone) {
  SceneObject* body = SceneObject::Create("Body");
  SceneObject* target = SceneObject::Create("Target");
  auto* mount = SceneObject::Create("Mount", body)->AddComponent<AimingSystemAuto>();
  mount->Init(body);
  Bystander ear;
  mount->AddSubscriber(&ear);
  mount->Reaction(Message::Targetting, {target});
  // The cone ends between 29 and 31 degrees. Outside it the mount turns back to 0 and its message
  // carries no target.
  for (const auto [bearing, turn] : {std::pair{29.f, 29.f}, {31.f, 0.f}}) {
    target->SetPosition(Euler(0, bearing, 0) * kForward * 10.f);
    RunFor(1);
    EXPECT_LT(AngleBetween(mount->Owner()->Rotation(), Euler(0, turn, 0)), 0.5f);
    EXPECT_EQ(ear.entries.back().second.Has<SceneObject>(), turn != 0);
  }
  // A message is sent when the target is gained or lost, not for every frame of the two seconds.
  EXPECT_EQ(ear.entries.size(), 2u);
}

TEST_F(WeaponsTest, ABeamReachesWhatIsAheadWhileTheButtonIsHeld) {
  FromJson(R"({"position": [0, 0, 8], "BoxCollider": {"size": 2}})");
  auto* beam = FromJson(R"({"LineRenderer": {"worldSpace": false}, "Beam": {"line": ".", "mask": "all"}})")
                   ->GetComponent<Beam>();
  input.AddSubscriber(beam);
  Frames();
  EXPECT_FALSE(beam->Owner()->Active());
  Hold(0.1f);
  // The near face of the box is at 8 - 1. The line's points are local, but the beam sits at the
  // origin, so the numbers agree.
  EXPECT_NEAR(beam->line->points[1].z, 7, 0.01);
  Send(ButtonKey::Fire1, ButtonMode::Up);
  EXPECT_FALSE(beam->Owner()->Active());
}

TEST_F(WeaponsTest, RecoilRisesFastAndSettlesSlowly) {
  Qavo::Recoil recoil;
  // The component only serves as a host for the recoil. The value nears 5 within 0.17 s, is about
  // half of that at 0.42 s, and must be exactly 0 by 0.77 s.
  recoil.Start(Add<WeaponSync>(), 5);
  RunFor(0.17f);
  EXPECT_GT(recoil.value, 4.5f);
  RunFor(0.25f);
  EXPECT_NEAR(recoil.value, 2.5f, 0.5f);
  RunFor(0.35f);
  EXPECT_EQ(recoil.value, 0);
}

TEST_F(WeaponsTest, ADroppedModuleGoesBackToItsPlace) {
  SceneObject* place = SceneObject::Create("Place");
  // The part has a body of its own, so this also checks that physics does not carry it off once it
  // is back under its place.
  SceneObject* part = FromJson(R"({"position": [1, 2, 3], "Rigidbody": {}})");
  ModulesController controller{{{.slot = ModuleSlot::Cage, .point = place, .currentTransform = part}}};
  EXPECT_FALSE(controller.GetModule(ModuleSlot::Muzzle));
  controller.GetModule(ModuleSlot::Cage)->PutIntoPoint();
  RunFor(0.1f);
  EXPECT_EQ(part->Parent(), place);
  EXPECT_EQ(part->Position(), Vec3(0));
}

TEST_F(WeaponsTest, AWeaponKeepsItsOwnSettingsUnlessItsSlotHasAnAsset) {
  Make("Services/Entities");
  struct Loadout : Relay, IProfile {
    using Relay::Relay;
    int Slots() override { return 1; }
    int Expa() override { return 0; }
    void SetExpa(int) override {}
    void AddExpa(int) override {}
    int Credits() override { return 0; }
    void SetCredits(int) override {}
    std::string Login() override { return ""; }
    void SetLogin(const std::string&) override {}
    int GetWeaponIdInSlot(WeaponSlot slot) override {
      // Primary gets an id that has an asset, with a cage of 80. Secondary gets the unknown id 99
      // and None gets -1, so in both cases the gun keeps its own cage of 3.
      return slot == WeaponSlot::Primary ? 14 : slot == WeaponSlot::None ? -1 : 99;
    }
    bool ItemUsed(int) override { return false; }
    int GetItemIdInSlot(CustomizeType) override { return -1; }
    void SetItemIdToSlot(CustomizeType, int) override {}
  } profile(StaticType::Profile);
  for (const auto& [slot, cage] : {std::pair{"None", 3}, {"Secondary", 3}, {"Primary", 80}})
    EXPECT_EQ(Of(MakeGun(WeaponType::Ray, "", fmt::format(R"("slot": "{}")", slot)), Cage), cage) << slot;
}

TEST_F(WeaponsTest, AManualMountFacesAwayFromTheStick) {
  const SceneObject* mount = FromJson(R"({"AimingSystemManual": {"obj": "."}})");
  // A frame has to pass before the axis event, because the test does not subscribe the mount to
  // the input itself.
  Frames();
  input.Event(Message::Axis, {Axis::Horizontal, 1.f});
  RunFor(1);
  EXPECT_LT(AngleBetween(mount->Forward(), -kRight), 1);
}

}  // namespace

}  // namespace Qavo
