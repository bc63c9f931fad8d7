/*
 * Exercises battle services, saved records and rules one at a time, without playing a match. A
 * test builds the component or data object it needs, feeds it messages or calls, and compares the
 * outcome with exact values or with the full list of texts that a recorder kept. Where messages
 * are sent through hub, its list holds the requests as well as the answers, so a surplus answer
 * fails a test just as a lacking one does. Loading and start-up take frames, so the order of
 * subscribing, running frames and checking matters.
 */
#include "battle/entities/entities_container.h"
#include "battle/entities/item_audio_source.h"
#include "battle/entities/item_shop_controller.h"
#include "battle/entities/shooter_services.h"
#include "battle/entities/weapon_data.h"
#include "battle/match/battle_rank_system.h"
#include "battle/match/game_rules.h"
#include "combat_fixture.h"
#include "core/data/profile_base.h"
#include "engine/audio/audio_source.h"

namespace Qavo {

namespace {

using namespace Testing;

// A shop item reduced to its state. Buy, Sell, Unlock and Select just assign that state, so a test
// can read off the object which of them reached it.
struct Ware : SharedObject, IShopEntity {
  Ware(int number, WeaponSlot where, ItemShopState now) : id(number), slot(where), state(now) {}

  int ID() const override { return id; }
  std::string Name() const override { return "Ware"; }
  std::string Description() const override { return ""; }
  std::string Icon() const override { return ""; }
  UIItemType ItemType() const override { return UIItemType::ItemShop; }
  void Buy() override { state = ItemShopState::Available; }
  void Sell() override { state = ItemShopState::Priced; }
  void Unlock() override { state = ItemShopState::Priced; }
  void SetEntityStatus() override {}
  void Select() override { state = ItemShopState::Selected; }
  // Only a Selected item changes. A Priced one stays Priced, so deselecting a whole slot cannot
  // turn an unbought item into an owned one.
  void Deselect() override { state = state == ItemShopState::Selected ? ItemShopState::Available : state; }
  bool IsBuyAvailable() override { return true; }
  WeaponSlot Slot() const override { return slot; }
  bool IsAvailable() const override { return true; }
  const Cost& GetCost() const override { return cost; }
  int Level() const override { return -1; }
  std::string Title() const override { return ""; }
  ItemShopState State() override { return state; }
  void SetState(ItemShopState value) override { state = value; }
  ItemShopType GetItemShopType() const override { return ItemShopType::ItemPrimary; }
  bool IsNew() const override { return false; }
  void SetNew(bool) override {}

  int id;
  WeaponSlot slot;
  ItemShopState state;
  Cost cost;
};

using EntitiesTest = CombatTest;

TEST_F(EntitiesTest, AWeaponRequestIsAnsweredOnceAndABattlesNewsNotAtAll) {
  Make("Services/Entities");
  Frames();
  hub.Reaction(Message::WeaponChase, {Add<LocalSync>()});
  // Number 99 gets no answer, while 12 is answered under the same message as the request. Three
  // requests and one answer make the four texts below, so the answer did not set off a further
  // one.
  hub.Reaction(Message::WeaponChase, {99, 0});
  hub.Reaction(Message::WeaponChase, {12, 1});
  EXPECT_EQ(hub.Of(Message::WeaponChase),
            (Texts{"LocalSync", "99 0", "12 1", "WeaponEntity 12 Shotgun Primary 1"}));
  EXPECT_FALSE(Instance<IEntitiesContainer>()->GetSelectedWeapon(ItemShopType::ItemPrimary));
}

TEST_F(EntitiesTest, TheShopActsOnlyWhenConfirmedAndReselectsOnlyThatSlot) {
  Make("Services/ItemShopController");
  Frames();
  // An empty list comes first: the AddToStackNew that follows must cope with having no item to
  // name, and leaves just its own empty text in the record.
  hub.Reaction(Message::EntitiesInited, {ShopEntityList{}});
  hub.Reaction(Message::AddToStackNew);
  const auto gun = std::make_shared<Ware>(1, WeaponSlot::Primary, ItemShopState::Priced);
  const auto unstacked = std::make_shared<Ware>(2, WeaponSlot::Primary, ItemShopState::Selected);
  const auto helmet = std::make_shared<Ware>(3, WeaponSlot::Helmet, ItemShopState::Selected);
  hub.Reaction(Message::EntitiesInited, {ShopEntityList{helmet, gun, unstacked}});

  // The last flag is the confirmation. Without it gun stays Priced; with it Buy makes it
  // Available, and unstacked, which shares the Primary slot, drops from Selected to Available. The
  // helmet sits in another slot and stays Selected.
  hub.Reaction(Message::ItemShopOperation, {true, gun, ItemOperationType::Buy, false});
  EXPECT_EQ(gun->state, ItemShopState::Priced);
  hub.Reaction(Message::ItemShopOperation, {true, gun, ItemOperationType::Buy, true});
  EXPECT_EQ(gun->state, ItemShopState::Available);
  EXPECT_EQ(unstacked->state, ItemShopState::Available);
  EXPECT_EQ(helmet->state, ItemShopState::Selected);
  hub.Reaction(Message::AddToStackNew);
  EXPECT_EQ(hub.Of(Message::AddToStackNew), (Texts{"", "", "1 ItemPrimary true"}));
}

TEST_F(EntitiesTest, AWeaponRecordIsBoughtOnlyByAPaymentThatSucceeded) {
  DataWeapon weapon;
  weapon.Deserealize(
      Json::Parse(R"({"id": "0", "refId": "weapons.a", "type": "Weapons", "used": true, "bought": 1})"));
  // The record was read with bought already set, so the false that follows shows that a failed
  // payment clears the flag rather than leaving it as it was.
  weapon.OnPay(false);
  EXPECT_FALSE(weapon.bought);
  weapon.OnPay(true);
  EXPECT_TRUE(weapon.Serialize()["bought"].AsBool() && weapon.Serialize()["used"].AsBool());
}

TEST_F(EntitiesTest, AWeaponIsBoughtForItsPriceOrNotAtAll) {
  // Adds a weapons collection to the profile; the resources used for paying come from ProfileBase.
  struct Armoury : ProfileBase {
    DataWeapons* const weapons = Keep<DataWeapons>("weapons");
  };
  Make("Services/Files");
  FromJson(R"({"ReferencesContainer": {"collections": [
    {"class": "ReferenceResources", "items": [{"id": "resources.gold"}]},
    {"class": "ReferenceWeapons", "items": [
      {"id": "weapons.pistol", "defaultState": true},
      {"id": "weapons.rifle", "price": {"resourceId": "resources.gold", "amount": 60}}]}]}})");
  auto* profile = Add<Armoury>();
  // The profile fills its collections while frames run, so Current() and Records() are read only
  // once IsLoaded() holds.
  ASSERT_TRUE(RunUntil([&] { return profile->IsLoaded(); }));
  EXPECT_EQ(profile->weapons->Current()->Id(), "weapons.pistol");

  DataWeapon& rifle = *profile->weapons->Records().back();
  DataResource& gold = *profile->resources->Records().front();
  rifle.SetBought(false);
  // The rifle costs 60. With 59 the purchase is refused and all 59 remain; with 100 it succeeds
  // and leaves 40. The refusal has to come first, because bought is not reset between the two
  // rounds.
  for (const int owned : {59, 100}) {
    gold.Set(owned);
    EXPECT_EQ(rifle.Buy(profile), owned == 100);
    EXPECT_EQ(rifle.bought, owned == 100);
    EXPECT_EQ(gold.value, owned == 100 ? 40 : 59);
  }
}

TEST_F(EntitiesTest, AnItemAnnouncesItsAudioSourceOnStart) {
  auto* item = FromJson(R"({"AudioSource": {}, "ItemAudioSource": {"type": "Speech", "audioSource": "."}})")
                   ->GetComponent<ItemAudioSource>();
  Bystander ear;
  // The announcement is made during start-up, so the listener has to subscribe before the first
  // frame runs.
  item->AddSubscriber(&ear);
  Frames(2);
  EXPECT_EQ(ear.Of(Message::SetAudioSource), Texts{"AudioSource Speech ItemAudioSource"});
}

TEST_F(EntitiesTest, AFragRaisesAtMostOneBattleRank) {
  auto* rank = Add<BattleRankSystem>();
  // Four FragUp texts match 2 + 0 + 2, and the zero entry still yields a rank of its own. The
  // second number of a RankUp equals the next entry, or 0 after the last one. After LevelLoaded,
  // GetData() is back at the first entry, 2.
  rank->levels = {2, 0, 2};
  Frames();
  for (int frag = 0; frag < 6; ++frag)
    rank->Reaction(Message::StatisticUpdate, {StatisticParameter::Frags, 1.f, true});
  EXPECT_EQ(hub.Of(Message::FragUp), (Texts{"1", "2", "1", "2"}));
  EXPECT_EQ(hub.Of(Message::RankUp), (Texts{"1 0", "2 2", "3 0"}));
  rank->Reaction(Message::LevelLoaded);
  EXPECT_EQ(rank->GetData(), 2);
}

TEST_F(EntitiesTest, TeamRulesNameTheKillerFirstAndScoreForAnyKnownKiller) {
  auto* rules = Add<GameRules>();
  INetPlayer* victim = MakeUnit(Vec3(0), false, 0)->GetComponent<INetPlayer>();
  INetPlayer* killer = MakeUnit({5, 0, 0}, false, 1)->GetComponent<INetPlayer>();
  victim->Transform()->GetComponent<LocalSync>()->nickName = "Victim";
  killer->Transform()->GetComponent<LocalSync>()->nickName = "Killer";
  // A null player and a null killer are both accepted and create no team.
  rules->OnPlayerLoaded(nullptr);
  rules->OnPlayerDeath(victim, nullptr);
  EXPECT_TRUE(rules->Teams().empty());
  rules->OnPlayerDeath(victim, killer);
  // A missing victim does not cost the killer his point: the second text goes from 1 to 2.
  rules->OnPlayerDeath(nullptr, killer);
  EXPECT_EQ(hub.Of(Message::SetTeamScore), (Texts{"1 1", "1 2"}));
  EXPECT_TRUE(hub.Of(Message::BattleMessageRequest).front().starts_with("Killer Victim label_kill"));
}

}  // namespace

}  // namespace Qavo
