/*
 * Covers what a unit can take, carry or set off: bonuses, weapons on the ground, timed changes to
 * a setting, inventory items, levers and portals. Most scenes put a unit at or near the origin
 * with the object inside or just outside its reach, let a short time pass, and then read the
 * setting, the current interactive or the messages that were recorded. The distances and weights
 * are chosen to fall on either side of a limit, so a change to one number usually moves the case
 * it stands for.
 */
#include "battle/combat/pick_ups.h"
#include "battle/assembly/game_objects_loader.h"
#include "battle/combat/interactive_reactors.h"
#include "battle/weapons/weapon_behavior.h"
#include "combat_fixture.h"
#include "engine/platform/disk.h"

namespace Qavo {

namespace {

using namespace Testing;
using enum SettingName;
using enum ItemShopType;

class PickUpsTest : public CombatTest {
 protected:
  // The bonus appears at the origin, so the unit it is meant for must already stand there. The 0.1
  // s lets the touch take effect before the object is returned; a bonus that was used up is
  // inactive but can still be asked about.
  static SceneObject* MakeBonus(const std::string& name) {
    SceneObject* bonus = Make("Bundled/PickUps/" + name, {0, 0.6f, 0});
    Add<BonusesLoader>()->PrepareModelToSpawn(bonus);
    RunFor(0.1f);
    return bonus;
  }
  static InventoryItem* MakeItem(ItemShopType type, int weight) {
    auto* item = Add<InventoryItem>();
    item->itemType = type;
    item->weight = weight;
    return item;
  }
};

TEST_F(PickUpsTest, ABonusGoesToTheUnitOrWeaponThatItIsFor) {
  HitPointsSystem* unit = MakeUnit(Vec3(0), true);
  unit->Damage(9, ColliderType::Body, 70);
  EXPECT_FALSE(MakeBonus("Health")->Active());
  // The damage leaves 30 of 100 and the bonus gives 60. The hub text carries the current value and
  // then the maximum.
  EXPECT_FLOAT_EQ(HitPointsOf(unit), 90);
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "HP 90 100");
  EXPECT_TRUE(MakeBonus("Ammo")->Active()) << "it has no weapon";

  MakeWeapon("Rifle", {0, 0.6f, 1});
  RunFor(0.1f);
  WeaponBehavior* rifle = unit->GetComponent<WeaponSwitcher>()->Held();
  ASSERT_TRUE(rifle) << "a touch takes a weapon";
  rifle->GetSettingsContainer()->GetSetting(Ammunition)->Reset();
  MakeBonus("Ammo");
  EXPECT_EQ(hub.Of(Message::ParameterChanged).back(), "Cage 24 144");
}

TEST_F(PickUpsTest, ABonusWithADamagedFileIsInert) {
  // The file is replaced before the bonus is made. The text is valid JSON, but "settings" is a
  // number, so the bonus must neither heal nor disappear.
  Disk::Write(DataFolder::PathOf("assetbundles/PickUps/json/pickups/Health.json"), "{\"settings\": 3}");
  HitPointsSystem* unit = MakeUnit(Vec3(0));
  unit->Damage(9, ColliderType::Body, 70);
  EXPECT_TRUE(MakeBonus("Health")->Active());
  EXPECT_EQ(HitPointsOf(unit), 30);
  EXPECT_TRUE(log.Has("pick-up 'Health' is missing or damaged"));
}

TEST_F(PickUpsTest, ImpactsActOnceForAWhileOrInDoses) {
  // HP starts at 10 of 100 and the impact is a quarter of the maximum, so one dose gives 35. Timer
  // takes it back after its second. Periodic gives as many doses as its count: none for 0, two for
  // 2 (35, 60), and no end for -1, where 85 + 25 stops at 100.
  const struct {
    ImpactType type;
    int count;
    std::vector<float> eachSecond;
  } impacts[] = {{ImpactType::Permanent, 0, {35, 35, 35, 35}},
                 {ImpactType::Timer, 0, {35, 10, 10, 10}},
                 {ImpactType::Periodic, 0, {10, 10, 10, 10}},
                 {ImpactType::Periodic, 2, {35, 60, 60, 60}},
                 {ImpactType::Periodic, -1, {35, 60, 85, 100}}};
  for (const auto& impact : impacts) {
    SceneObject* host =
        FromJson(R"({"SettingsContainer": {"settings": {"HP": [10, 100]}}, "BuffInteractor": {}})");
    host->GetComponent<BuffInteractor>()->Interact(
        *ImpactFactory::CreateImpact({impact.type, SettingsOf({{HP, Exactly(0.25f)}}), 1.f, impact.count}));
    std::vector<float> seen;
    // The first half second puts the readings at 0.5, 1.5, 2.5 and 3.5 s, midway between the
    // doses, so that none falls on a boundary.
    for (RunFor(0.5f); seen.size() < 4; RunFor(1))
      seen.push_back(host->GetComponent<SettingsContainer>()->GetSetting(HP)->current);
    EXPECT_EQ(seen, impact.eachSecond) << NameOf(impact.type) << impact.count;
  }
  EXPECT_FALSE(ImpactFactory::CreateImpact({ImpactType::None}));
}

TEST_F(PickUpsTest, AnInventoryKeepsToItsSlotsAndItsWeight) {
  auto* inventory = Add<Inventory>();
  inventory->Init();
  InventoryItem *first = MakeItem(ItemPrimary, 20), *second = MakeItem(ItemPrimary, 20),
                *third = MakeItem(ItemPrimary, 9);
  EXPECT_TRUE(inventory->TrySetItem(first, false));
  // An item that is already held is refused even when forced.
  EXPECT_FALSE(inventory->TrySetItem(first, true));
  EXPECT_TRUE(inventory->TrySetItem(second, false));
  EXPECT_FALSE(inventory->TrySetItem(third, false));
  // The weight is tested before anything is given up: 20 + 20 + 11 is 51, over the limit of 50,
  // though a swap would end at 31. The item of 9 makes 49 and may replace the second one, leaving
  // 20 + 9.
  EXPECT_FALSE(inventory->TrySetItem(MakeItem(ItemPrimary, 11), true));
  // The weight would allow this one, 41 in all, but there is no slot for a helmet.
  EXPECT_FALSE(inventory->TrySetItem(MakeItem(ItemHelmet, 1), true));
  EXPECT_TRUE(inventory->TrySetItem(third, true));
  EXPECT_FALSE(inventory->items[ItemPrimary].Contains(second));
  EXPECT_EQ(inventory->CurrentWeight(), 29);

  EXPECT_FALSE(inventory->Change(MakeItem(ItemPrimary, 51)));
  // Change clears out what was carried: 29 + 49 would be too much, yet 49 alone fits.
  EXPECT_TRUE(inventory->Change(MakeItem(ItemPrimary, 49)));
  EXPECT_EQ(inventory->weight, 50);

  inventory->AddItem(std::make_shared<Consumable>(7, 5).get());
  EXPECT_EQ(inventory->GetConsumable(8, 1), 0);
  // The result is what remains after the taking, 5 - 2. An unknown id, or a request for more than
  // is left, gives 0.
  EXPECT_EQ(inventory->GetConsumable(7, 2), 3);
  EXPECT_EQ(inventory->GetConsumable(7, 8), 0);
  EXPECT_EQ(inventory->CurrentWeight(), 49);
}

TEST_F(PickUpsTest, TheNearestInteractiveIsCurrentAndAUseFromOutsideIsNotSentBack) {
  auto* container = Instance<InteractiveContainer>();
  container->interactiveDistance = 4;
  Bystander ear;
  container->AddSubscriber(&ear);
  // The lever is 3 away and the map exactly 4, the container's limit, which still counts as within
  // reach. The lever works once, so after its use the map becomes current.
  SceneObject* lever = FromJson(
      R"({"position": [0, 0, 3], "InteractiveBehavior": {}, "InteractiveReactor": {"oneTime": true}})");
  SceneObject* map =
      FromJson(R"({"position": [0, 0, -4], "InteractiveBehavior": {}, "InteractiveReactorSetPage": {}})");
  MakeUnit(Vec3(0), true);
  ASSERT_EQ(container->Current()->Transform(), lever);
  container->Current()->Use(5);
  Frames();
  ASSERT_EQ(container->Current()->Transform(), map);

  // This stands for a use reported from elsewhere, of entry 1 by performer 6. The map's page must
  // open, but subscribers hear only of the lever's use, "0 5", or the report would go round again.
  container->Reaction(Message::UsedReactor, {1, 6});
  EXPECT_EQ(hub.Of(Message::RequestPage), Texts{"GlobalMap"});
  EXPECT_EQ(ear.Of(Message::UsedReactor), Texts{"0 5"});
  // One hundredth past the limit leaves no current interactive, which accounts for the last empty
  // text below.
  map->SetPosition({0, 0, -4.01f});
  Frames(3);
  EXPECT_EQ(ear.Of(Message::SetCurrentInteract), (Texts{"SceneObject", "", "SceneObject", ""}));
}

TEST_F(PickUpsTest, UseSwapsAWeaponAndTheDroppedOneCanBeTakenBack) {
  auto* switcher = MakeUnit(Vec3(0), true)->GetComponent<WeaponSwitcher>();
  for (const char* kind : {"Smg", "Rifle"}) switcher->GetWeapon(MakeWeapon(kind), false);
  MakeWeapon("Sniper", {0, 0.6f, 1.2f});
  // Both places are taken and the rifle, 10, is held. The sniper, 13, replaces it, the rifle on
  // the ground becomes the current interactive, and using that swaps them again. The wait gives
  // the container time to notice the dropped weapon.
  for (const int expected : {13, 10, 13}) {
    RunFor(0.2f);
    ASSERT_TRUE(Instance<IInteractiveContainer>()->Current());
    Instance<IInteractiveContainer>()->Current()->Use(1);
    EXPECT_EQ(switcher->Held()->WeaponData()->Id(), expected);
  }
}

TEST_F(PickUpsTest, APortalOpensOnlyForThePlayer) {
  // The trigger reaches 3 to each side, so both units stand inside it; what differs is that the
  // second one is the player's.
  const SceneObject* portal = FromJson(R"({"BoxCollider": {"isTrigger": true, "size": 6}, "Portal": {}})");
  MakeUnit({1, 0, 0});
  RunFor(0.1f);
  EXPECT_TRUE(portal->Active());
  MakeUnit({-1, 0, 0}, true);
  RunFor(0.1f);
  EXPECT_FALSE(portal->Active());
}

}  // namespace

}  // namespace Qavo
