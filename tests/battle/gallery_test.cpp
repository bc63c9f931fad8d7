/*
 * Plays the gallery map through scripted keys and mouse moves, covering mounted weapons, crashable
 * props, bonuses, pick-ups, usable objects and the portal. The Gallery fixture has a duel under
 * way before a test body starts, with a bot that neither moves nor shoots, so changes in hit
 * points come from what the test does. Tests act through the game driver, wait until a condition
 * holds, and then read either the scene itself or the messages kept by hub and other recorders.
 * Many steps build on the position, ammunition or hit points left by the step before, so their
 * order matters.
 */
#include "battle/combat/crashable_object.h"
#include "battle/combat/explosion_system.h"
#include "battle/combat/interactive_reactors.h"
#include "battle/weapons/shells.h"
#include "battle/weapons/weapon_behavior.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "match_fixture.h"

namespace Qavo {

namespace {

using enum SettingName;

// What a game binds its use key to.
struct UseKey : Object, virtual ISubscriber {
  void Reaction(Message message, const Parameters& parameters = {}) override {
    // Current() is null while nothing is within reach, and the key then does nothing.
    IInteractiveBehaviour* current = Instance<IInteractiveContainer>()->Current();
    if (current && message == Message::Button && parameters.Get<ButtonKey>() == ButtonKey::Use &&
        parameters.Get<ButtonMode>() == ButtonMode::Down)
      current->Use(Instance<LocalMaster>()->Player()->ID());
  }
};

// The player and a harmless bot in the arena's gallery, with the game under way.
class Gallery : public MatchTest {
 protected:
  // The member initialisers run before this body, so the duel has already begun when the use key
  // starts to hear input.
  Gallery() : MatchTest("gallery") { Registry::AddSubscriber(StaticType::Input, &useKey); }

  // Gives the trigger to that one of Weapons/Mounted.
  WeaponBehavior* Mount(const std::string& name) {
    // The player's own weapon is switched off so that a shot can be put down to the mounted one.
    Player().weapon->Owner()->SetActive(false);
    auto* gun = Instantiate(Resources::LoadTemplate("Weapons/Mounted/" + name), Player().Owner())
                    ->GetComponent<WeaponBehavior>();
    // The performer id makes the hits count as the player's, which the weapon test checks through
    // the Hits statistic.
    gun->SetPerformerId(Player().ID());
    Registry::AddSubscriber(StaticType::Input, gun);
    game.Wait(0.6);
    return gun;
  }

  template <class Condition>
  [[nodiscard]] bool HoldUntil(const std::string& key, Condition condition, double seconds = 3) {
    game.Run("keydown " + key);
    // The result is taken before the key is released, so what the release changes cannot alter it.
    // The key goes up after a timeout too, and is not left held for the next step.
    const bool reached = Until(condition, seconds);
    game.Run("keyup " + key);
    return reached;
  }
  [[nodiscard]] bool WalkOnto(const std::string& bonus) {
    const SceneObject* object = Scene::Find(bonus);
    // A bonus counts as taken once its object is inactive. An unknown name gives false without any
    // walking.
    return object && HoldUntil("S", [&] { return !object->Active(); });
  }

  static float Of(WeaponBehavior* gun, SettingName name) {
    return gun->GetSettingsContainer()->GetSetting(name)->current;
  }
  static float HitPointsOf(const Combatant& unit) { return unit.hitPoints->HitPoints()->current; }
  // Gives the object that the use key would act on now, or null if there is none.
  static SceneObject* Usable() {
    const IInteractiveBehaviour* current = Instance<IInteractiveContainer>()->Current();
    return current ? current->Transform() : nullptr;
  }

  UseKey useKey;
  // Ninety seconds of game time leave room for the slower tests. The call needs the map and
  // services that the MatchTest constructor has already set up.
  Combatant& bot = DuelWithADummy(90);
};

TEST_F(Gallery, EachWeaponKindHurtsInThePlayersNameAndReloads) {
  Bystander blasts;
  Registry::AddSubscriber(StaticType::ExplosionSystem, &blasts);
  // The rows run in this order against the same bot. Damage defaults to 10, and the one row that
  // takes all 100 hit points stands last.
  const struct {
    std::string name;
    float distance;
    bool throwsShell;
    float damage = 10;
  } kinds[] = {{"Carbine", 10, false},
               {"Club", 1.5f, false},
               {"Rocket", 12, true},
               {"Bomb", 7, true},
               // It comes down from above, so its blast meets the head first.
               {"Launcher", 19.7f, true, 100}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    bot.hitPoints->HitPoints()->Refresh();
    // The spot is measured from the world's origin along the player's forward direction, so it
    // equals the distance between the two only while the player stands at the origin.
    bot.Owner()->SetPosition(Player().Owner()->Forward() * kind.distance);
    if (kind.name == "Carbine") LookAt(bot.Chest());
    blasts.entries.clear();
    // The referee's record is not cleared between kinds, so the hit is checked as an increase over
    // this count.
    const float hits = Counted(StatisticParameter::Hits);
    WeaponBehavior* gun = Mount(kind.name);

    game.Run("key MouseLeft 0.05");
    // Looked up straight after the click, while a shell is still on its way; further down it must
    // be gone.
    EXPECT_EQ(Scene::FindComponent<ShellBehavior>() != nullptr, kind.throwsShell);
    ASSERT_TRUE(Until([&] { return HitPointsOf(bot) < 100; }, 2.5));
    EXPECT_EQ(HitPointsOf(bot), 100 - kind.damage);
    EXPECT_EQ(Counted(StatisticParameter::Hits), hits + 1);
    EXPECT_EQ(blasts.Count(Message::Explosion), kind.throwsShell ? 1 : 0);

    // One shot leaves 1 in the cage and 6 in reserve. The reload moves a single round, giving 2
    // and 5.
    EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "Cage 1 6");
    game.Run("key R\nwait 1.1");
    EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "Cage 2 5");
    EXPECT_FALSE(Scene::FindComponent<ShellBehavior>());
    // Removed at once, so that no earlier gun is there to answer the mouse in the next round.
    DestroyNow(gun->Owner());
  }
}

TEST_F(Gallery, TheSpawnerShowsAHologramUntilItsTriggerIsLetGoAndReloadsWhenEmpty) {
  WeaponBehavior* gun = Mount("Builder");
  for (const int turrets : {1, 2}) {
    game.Run("look 200 0\nwait 0.6\nkeydown MouseLeft\nwait 0.2");
    const SceneObject* hologram = Scene::Find("TurretHologram(Clone)");
    ASSERT_TRUE(hologram);
    // Expected 2 and then 1: a charge is not spent while the hologram shows, only when the trigger
    // is let go.
    EXPECT_EQ(Of(gun, Cage), 3 - turrets);
    game.Run("keyup MouseLeft\nwait 0.1");

    // The cast to a reference throws if the mounted weapon is not a SpawnerWeapon.
    const SceneObject* turret = dynamic_cast<SpawnerWeapon&>(gun->Weapon()).turretWeapon;
    ASSERT_TRUE(turret);
    EXPECT_FALSE(hologram->Active());
    const Vec3 ahead = Player().Owner()->Forward();
    // The turret has to stand 4.62 ahead of the player and face the same way. The player turns
    // before each round, so the two turrets test different directions.
    EXPECT_LT(glm::distance(turret->Position(), Player().Owner()->Position() + ahead * 4.62f), 0.1f);
    EXPECT_LT(AngleBetween(turret->Forward(), ahead), 1);
  }
  // No reload key is pressed. The second turret emptied the cage, and the weapon refills it by
  // itself, taking 2 of the 6 in reserve.
  game.Wait(1.1);
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "Cage 2 4");
}

TEST_F(Gallery, PropsAreShotToPiecesAndRestoredOnLeaving) {
  const auto prop = [](const char* name) { return Scene::Find(name)->GetComponent<CrashableObject>(); };
  CrashableObject *lone = prop("LoneCrate"), *barrel = prop("Barrel"), *near = prop("NearCrate");
  // Puts the bot where the barrel's blast will cost it more than half of its hit points.
  bot.Owner()->SetPosition({7, 0, 12});
  for (CrashableObject* target : {lone, barrel}) {
    // Checked again before the barrel's own turn, so breaking the lone crate must not have set it
    // off.
    EXPECT_FALSE(barrel->crashed);
    LookAt(target->Owner()->Position() + kUp * 0.7f);
    ASSERT_TRUE(HoldUntil(
        "MouseLeft", [&] { return target->crashed; }, 4));
    EXPECT_FALSE(target->Owner()->Active());
    EXPECT_TRUE(target->crashModels[0]->Active());
  }
  game.Wait(0.2);
  EXPECT_TRUE(near->crashed) << "by the barrel's blast";
  EXPECT_LT(HitPointsOf(bot), 50);

  // The hangar loads a frame later.
  Hub::Send(Message::Disconnect);
  // No frame has run since Send, so the props have to be whole again, hit points included, by the
  // time that call returns.
  for (const CrashableObject* restored : {lone, barrel, near}) {
    EXPECT_TRUE(restored->Owner()->Active());
    EXPECT_FALSE(restored->crashModels[0]->Active());
    EXPECT_TRUE(restored->settings->GetSetting(HP)->Peaked());
  }
}

TEST_F(Gallery, BonusesActOnceForAWhileOrInDoses) {
  // The hit points run 100 - 90 = 10, then 70 after Health, 95 while the Shield lasts, 70 again
  // once it ends, 75 at the first dose of Tonic and 85 after the later ones.
  Player().hitPoints->Damage(bot.ID(), ColliderType::Body, 90);
  // The reload is needed as well as the shot: it draws on the Ammunition stock, which must be
  // below its peak for the Ammo bonus to show.
  game.Run("key MouseLeft 0.05\nkey R\nwait 2");
  const Shared<Clamper> stock = Player().weapon->GetSettingsContainer()->GetSetting(Ammunition);
  ASSERT_FALSE(stock->Peaked());

  ASSERT_TRUE(WalkOnto("Health"));
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "HP 70 100");
  ASSERT_TRUE(WalkOnto("Ammo"));
  EXPECT_TRUE(stock->Peaked());

  ASSERT_TRUE(WalkOnto("Shield"));
  game.Wait(1.8);
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "HP 95 100");
  game.Wait(0.3);
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "HP 70 100");

  ASSERT_TRUE(WalkOnto("Tonic"));
  EXPECT_FLOAT_EQ(HitPointsOf(Player()), 75);
  game.Wait(3);
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "HP 85 100");
}

TEST_F(Gallery, ATouchFillsTheInventoryTheUseKeySwapsAndTheWheelChooses) {
  auto* inventory = Player().GetComponent<Inventory>();
  const auto held = [] { return Player().weapon->Owner(); };
  const SceneObject* pistol = held();
  // The first weapon is taken by touch alone, and held() changes without the use key.
  ASSERT_TRUE(HoldUntil("A", [&] { return held() != pistol; }));
  const SceneObject* first = held();
  EXPECT_EQ(inventory->CurrentWeight(), 20);

  ASSERT_TRUE(HoldUntil("A", [] { return Player().Owner()->Position().x < -10.5f; }));
  EXPECT_EQ(held(), first) << "a full slot refuses a touch";
  const SceneObject* second = Usable();
  ASSERT_TRUE(second);
  // The use key trades the held weapon for the one in reach. The weight stays at 20, so what is
  // dropped no longer counts.
  game.Run("key E\nwait 0.3");
  EXPECT_EQ(held(), second);
  EXPECT_EQ(Usable(), first) << "it lies where it was dropped";
  EXPECT_EQ(inventory->CurrentWeight(), 20);

  game.Run("wheel 1\nwait 1.5\nkey MouseLeft 0.05");
  EXPECT_EQ(held(), pistol);
  EXPECT_EQ(hub.Count(Message::Shot), 1) << "neither the dropped weapon nor the one put away fires";

  // Only a game that has an inventory page lets the inventory hear the keys.
  Registry::AddSubscriber(StaticType::Input, inventory);
  game.Run("key I\nuntil page Inventory within 1");
}

TEST_F(Gallery, TheUseKeyWorksWhatIsWithinReach) {
  Bystander uses;
  Registry::AddSubscriber(StaticType::InteractiveContainer, &uses);
  const SceneObject *lever = Scene::Find("Lever"), *board = Scene::Find("Board");
  game.Run("key E");
  EXPECT_EQ(uses.Count(Message::UsedReactor), 0);

  ASSERT_TRUE(HoldUntil("D", [&] { return Usable() == lever; }));
  // The second press finds the lever already worked: its state stays at 1 and just one use is
  // reported.
  game.Run("key E\nkey E");
  EXPECT_EQ(lever->GetComponent<Animator>()->GetInteger("State"), 1);
  EXPECT_EQ(uses.Of(Message::UsedReactor),
            Texts{fmt::format("{} {}", lever->GetComponent<InteractiveReactor>()->id, Player().ID())});

  ASSERT_TRUE(HoldUntil("D", [&] { return Usable() == board; }));
  game.Run("key E\nuntil page Equipment within 1");
}

TEST_F(Gallery, TheDetectorReportsTheItemUnderThePointerOnlyWhileItIsAskedTo) {
  // The least an object needs for the detector to report it. The barrel is not given one and goes
  // unreported even while detection is on.
  struct DroppedItem : Component, IInteractiveItemController {};
  SceneObject* crate = Scene::Find("LoneCrate");
  crate->AddComponent<DroppedItem>();
  Testing::FromJson(R"({"InteractiveItemDetector": {}})");
  const auto reportsAt = [&](const SceneObject* object) {
    game.Move(Vec2(Camera::Main()->WorldToScreenPoint(object->Position() + kUp * 0.6f)));
    // Cleared after the pointer has moved, so that only reports made at the new place count.
    hub.entries.clear();
    game.Frames(2);
    return hub.Count(Message::ShowDropedItem) > 0;
  };
  game.Frames(2);
  EXPECT_FALSE(reportsAt(crate));
  Hub::Send(Message::ViewInteractiveUse, {true});
  EXPECT_TRUE(reportsAt(crate));
  EXPECT_FALSE(reportsAt(Scene::Find("Barrel")));
}

TEST_F(Gallery, ThePortalLeadsToItsScene) {
  EXPECT_TRUE(HoldUntil(
      "D", [] { return Scene::Find("CellarFloor") != nullptr; }, 6));
  // The cellar's floor being there does not by itself prove that the gallery has gone, so the
  // lever is looked for a second later.
  game.Wait(1);
  EXPECT_FALSE(Scene::Find("Lever"));
}

}  // namespace

}  // namespace Qavo
