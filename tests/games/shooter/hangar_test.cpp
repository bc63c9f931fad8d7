/*
 * Tests the hangar's shop, loadout and message-driven windows, partly by script taps and partly by
 * direct calls to the services behind them. Buying, selling and equipping move an item between the
 * states Locked, Priced, Available and Selected, while the profile keeps the credits and the
 * weapon in each slot, and the stack controller the three places for primary weapons. Tests often
 * act on one of these and read another, since they must agree. The helpers look their service up
 * on each call, so after a restart they read what was loaded from the store. Windows made with Add
 * are wired by hand and then driven through the hub.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "core/files/saves.h"
#include "core/interfaces/localization.h"
#include "core/references/rank_system.h"
#include "engine/platform/settings_store.h"
#include "games/shooter/data/profile.h"
#include "games/shooter/data/shop_entity.h"
#include "games/shooter/data/stack_controller.h"
#include "games/shooter/data/unit.h"
#include "games/shooter/shooter_fixture.h"
#include "games/shooter/ui/hangar/hangar_windows.h"
#include "games/shooter/ui/hangar/item_selector.h"
#include "games/shooter/ui/hangar/to_battle.h"
#include "games/shooter/ui/hangar/unit_windows.h"
#include "games/shooter/ui/match/hud_panels.h"
#include "games/shooter/ui/match/item_context.h"

namespace Qavo::Shooter {
namespace {

using enum ItemShopState;
using Ids = std::vector<int>;
// These ids also appear in the scene's item names, such as 11_Smg, and in store keys, such as
// _ItemShop_11_Status, so a change here must be made there too.
constexpr int kRifle = 10, kSmg = 11, kShotgun = 12, kSniper = 13, kPistol = 20, kRevolver = 21;

class HangarTest : public ShooterTest {
 protected:
  // The result is dereferenced unchecked, so the id must be one the container knows.
  static IShopEntity& Entity(int id) { return *Instance<IEntitiesContainer>()->GetShopEntityByID(id); }
  static Profile& Player() { return *Instance<Profile>(); }
  // Primary weapons only, by place, with -1 for an empty one; a sidearm has to be read from the
  // profile's slot.
  static Ids Stack() { return Instance<StackController>()->GetWeaponIDList(); }

  void OpenShop() { game.Run("tap ToShop\nwait 0.8"); }
  // The button only asks; nothing is bought, sold or unlocked until the dialog's Apply is tapped.
  void Confirm(std::string_view button) {
    game.Run(fmt::format("tap {}\nwait 0.5\ntap WindowApplyOperation/Apply\nwait 0.5", button));
  }
};

TEST_F(HangarTest, EntitiesPayAndRefund) {
  // One credit short of the price, so the purchase must be refused. The exact price is then enough
  // and leaves nothing.
  Player().SetCredits(179'999);
  Entity(kSmg).Buy();
  EXPECT_EQ(Entity(kSmg).State(), Priced);
  Player().SetCredits(180'000);
  Entity(kSmg).Buy();
  EXPECT_EQ(Entity(kSmg).State(), Available);
  EXPECT_EQ(Player().Credits(), 0);
  // The second sale must do nothing: one refund is 144,000, four fifths of the price, and two
  // would give 288,000.
  Entity(kSmg).Sell();
  Entity(kSmg).Sell();
  EXPECT_EQ(Player().Credits(), 144'000);
  game.Run("expect text Credits 144,000");
  EXPECT_EQ(SettingsStore::GetInt("_ItemShop_11_Status"), static_cast<int>(Priced));
}

// The unit's figures write their units and decimal marks in the language chosen last, also when it changes
// while they show.
TEST_F(HangarTest, TheUnitsFiguresFollowTheLanguage) {
  // All rows are joined into one text, so the checks need not know which row holds the speed, and
  // the last one covers every row.
  const auto figures = [] {
    std::string all;
    for (const ItemSetting* row : Scene::FindComponents<ItemSetting>()) all += row->value->text + ";";
    return all;
  };
  auto& localization = *Instance<ILocalization>();
  localization.SetSystemLanguage(SystemLanguage::Russian);
  // The rows are already showing, so they get a few frames to rewrite themselves.
  game.Frames(3);
  EXPECT_THAT(figures(), testing::HasSubstr("21,6 км/ч"));
  localization.SetSystemLanguage(SystemLanguage::English);
  game.Frames(3);
  EXPECT_THAT(figures(), testing::HasSubstr("21.6 km/h"));
  EXPECT_THAT(figures(), testing::Not(testing::HasSubstr("км")));
}

TEST_F(HangarTest, APromotionPutsAWeaponOnSale) {
  EXPECT_EQ(Entity(kSniper).State(), Locked);
  // The SMG is for sale from the start, and only what a promotion brings is to be marked as new.
  EXPECT_FALSE(Entity(kSmg).IsNew());
  Player().AddExpa(500);
  EXPECT_EQ(Instance<IRankSystem>()->Current()->Level(), 2);
  OpenShop();
  // The warning has to be dismissed before the goods can be tapped. Looking at the weapon clears
  // its mark but, as the state below shows, buys nothing.
  game.Run(
      "tap WindowWarning/Ok\nwait 0.5\nexpect visible 13_Sniper/New\ntap 13_Sniper/Picture\nexpect hidden "
      "13_Sniper/New");
  EXPECT_EQ(Entity(kSniper).State(), Priced);
}

TEST_F(HangarTest, UnlockingIsFreeAndADoubleClickAsksWhatTheStateAllows) {
  OpenShop();
  // Confirm taps the picture a second time with no wait in between, which makes the double click
  // that opens the dialog.
  const auto doubleClickAndApply = [this] {
    game.Run("tap 13_Sniper/Picture");
    Confirm("13_Sniper/Picture");
  };
  // The same gesture does two things: on a locked weapon it unlocks, which leaves all 1,000,000
  // credits, and on a priced one it buys and fills the first free place.
  doubleClickAndApply();
  EXPECT_EQ(Entity(kSniper).State(), Priced);
  EXPECT_EQ(Player().Credits(), 1'000'000);
  doubleClickAndApply();
  EXPECT_EQ(Stack(), (Ids{kRifle, kSniper, -1}));
}

TEST_F(HangarTest, APlayerWhoHasSoldEverythingIsStillArmed) {
  OpenShop();
  game.Run("tap 10_Rifle/Picture");
  Confirm("Actions/Sell");
  game.Run("tap Loadout/Sidearm");
  Confirm("Actions/Sell");
  // This covers the primary places only; the shot fired below shows that the player still has
  // something to fight with.
  EXPECT_EQ(Stack(), (Ids{-1, -1, -1}));
  game.Run("key Escape\nwait 0.6");
  Fight("Squad");
  const std::string before = Find<Ammunition>()->shells->text;
  game.Run("key MouseLeft 0.05\nwait 0.3");
  // The text can change only if a shot used up ammunition, so a loaded weapon must be in hand.
  EXPECT_NE(Find<Ammunition>()->shells->text, before);
}

TEST_F(HangarTest, TheGlobalMapLeadsIntoBattle) {
  auto* map =
      Add<WindowGlobalMap>([](WindowGlobalMap& window) { window.startBattleButton = Child<Button>(window); });
  Hub::Send(Message::ToMatchMaker);
  // No frame has run since the message, so the button is disabled and the page changed within the
  // send itself.
  EXPECT_FALSE(map->startBattleButton->interactable);
  EXPECT_EQ(Hub::CurrentPage(), Page::Battle);
}

TEST_F(HangarTest, SelectorsChangeOnlyTheirOwnSlot) {
  OpenShop();
  Confirm("11_Smg/Buy");
  EXPECT_EQ(Stack(), (Ids{kRifle, kSmg, -1}));
  // Moving from selector to selector without choosing goods must not shift a weapon. The last tap
  // leaves the middle place waiting for one.
  game.Run(
      "tap ItemWindowSelectItem[1]\ntap ItemWindowSelectItem[0]\ntap ItemWindowSelectItem[2]\ntap "
      "ItemWindowSelectItem[1]");
  EXPECT_EQ(Stack(), (Ids{kRifle, kSmg, -1}));

  Confirm("12_Shotgun/Buy");
  // The waiting selector decides: the shotgun replaces the SMG although the third place is free.
  // The SMG stays owned and only drops to Available.
  EXPECT_EQ(Stack(), (Ids{kRifle, kShotgun, -1}));
  EXPECT_EQ(Entity(kSmg).State(), Available);

  // With no selector waiting, the first slot takes it.
  game.Run("tap 11_Smg/Bought\nexpect text ItemWindowSelectItem[0] SMG");
  EXPECT_EQ(Stack(), (Ids{kSmg, kShotgun, -1}));
  // The rifle pushed out of the first place is merely Available, and the pistol, in a slot of its
  // own, is untouched.
  for (const auto& [id, state] :
       {std::pair{kRifle, Available}, {kSmg, Selected}, {kShotgun, Selected}, {kPistol, Selected}})
    EXPECT_EQ(Entity(id).State(), state) << id;

  // The empty item clears the chosen place, and the shotgun taken out must still be owned after
  // the restart.
  game.Run("tap ItemWindowSelectItem[1]\ntap Goods/Empty/Bought");
  Restart();
  EXPECT_EQ(Stack(), (Ids{kSmg, -1, -1}));
  EXPECT_EQ(Entity(kShotgun).State(), Available);
}

TEST_F(HangarTest, ASoldSidearmLeavesItsSlot) {
  OpenShop();
  // Tapping the sidearm's slot turns the shop to sidearms, which brings the revolver within reach
  // of the next tap.
  game.Run("tap Loadout/Sidearm");
  Confirm("21_Revolver/Buy");
  EXPECT_EQ(Player().GetWeaponIdInSlot(WeaponSlot::Secondary), kRevolver);
  EXPECT_EQ(Entity(kPistol).State(), Available);
  Confirm("Actions/Sell");
  game.Run("expect text Loadout/Sidearm \"Empty slot\"\ntap Loadout/Sidearm");
  // The slot stays at -1 even after a tap on it: the pistol is still owned but does not step back
  // in by itself.
  EXPECT_EQ(Player().GetWeaponIdInSlot(WeaponSlot::Secondary), -1);
  EXPECT_EQ(Entity(kRevolver).State(), Priced);
  EXPECT_EQ(Entity(kRifle).State(), Selected);
}

TEST_F(HangarTest, TheStackStoresAMoveAndQueuesItsLeadingWeapons) {
  // The rifle begins in the first place. Adding a weapon that is already in the stack moves it, so
  // its old place becomes -1 and no weapon is listed twice.
  Instance<StackController>()->AddToStack(kRifle, 2);
  Instance<StackController>()->AddToStack(kSmg, 0);
  Instance<StackController>()->AddToStack(kSmg, 1);
  Restart();
  EXPECT_EQ(Stack(), (Ids{-1, kSmg, kRifle}));

  auto& stack = *Instance<StackController>();
  // The shotgun goes to the empty first place, which makes the order shotgun, SMG, rifle.
  stack.AddNewWeapon(kShotgun);
  stack.Refresh();
  Ids inHand;
  for (int drop = 0; drop < 4; ++drop) {
    // Read before each drop, so the fourth reading is the empty hand left after three weapons are
    // gone.
    inHand.push_back(Player().GetWeaponIdInSlot(WeaponSlot::Primary));
    Hub::Send(Message::WeaponDropped);
  }
  EXPECT_EQ(inHand, (Ids{kShotgun, kSmg, kRifle, -1}));
  stack.AddNewWeapon(kSniper);
  // Dropping empties the hand, not the stack: the SMG and the rifle keep their places, and the new
  // weapon takes the first.
  EXPECT_EQ(Stack(), (Ids{kSniper, kSmg, kRifle}));
}

TEST_F(HangarTest, OddMessagesChangeNothing) {
  // The message names a slot but no weapon, and must not empty that slot.
  Hub::Send(Message::WeaponChase, {WeaponSlot::Secondary});
  EXPECT_EQ(Player().GetWeaponIdInSlot(WeaponSlot::Secondary), kPistol);
  auto* beyondTheStack = Add<ItemSelector>([](ItemSelector& selector) {
    // Place 7 lies outside the three places of the stack, so a click on it must be ignored.
    selector.Initialize({7, ItemShopType::ItemPrimary, WeaponSlot::Primary, true, true});
  });
  beyondTheStack->OnClick();
  EXPECT_EQ(Stack(), (Ids{kRifle, -1, -1}));
}

TEST_F(HangarTest, OnlyANewVersionWipesTheStore) {
  // The options' first-run mark is stored by a service that comes after the check.
  EXPECT_TRUE(SettingsStore::Has("_IsFirstLoading"));
  // Any sum other than the starting 1,000,000 would do, so that a wiped store can be told from a
  // kept one.
  Player().SetCredits(5);
  Restart();
  EXPECT_EQ(Player().Credits(), 5);
  // A stored version that differs from the running one makes the next start wipe the store, which
  // brings the starting credits back.
  Saves::Set(SaveKey::Version, std::string("0.0.0-old"));
  Restart();
  game.Run("expect text Credits 1,000,000");
}

TEST_F(HangarTest, ThePasswordIsWrittenNowhere) {
  Restart();
  EXPECT_EQ(log.find(kPassword), log.npos);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.options.data)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}).find(kPassword), std::string::npos)
        << entry.path();
    ++files;
  }
  // Guards against an empty or wrong folder, where the loop would find no password because it read
  // nothing.
  EXPECT_GT(files, 2);
}

TEST_F(HangarTest, ALockedUnitShowsItsResearchPrice) {
  auto* window = Add<WindowLock>([](WindowLock& lock) { lock.label = Child<Text>(lock); });
  Hub::Send(Message::HeroChase, {2});
  EXPECT_FALSE(window->onScreen);
  // The state is set on the loaded unit itself, which is the one the window consults when the hero
  // is chosen next.
  Resources::Load<Unit>("Entities/Units/1_Scout")->state = Locked;
  Hub::Send(Message::HeroChase, {1});
  EXPECT_TRUE(window->onScreen);
  EXPECT_EQ(window->label->text, "Research it for 300 points");
}

TEST_F(HangarTest, WeaponTogglesRememberAChoiceForEachHero) {
  auto* row = Add<WeaponToggleContainer>([](WeaponToggleContainer& container) {
    container.toggles = {Child<Toggle>(container), Child<Toggle>(container)};
    container.message = Message::WeaponChase;
    container.saveKey = SaveKey::Weapon;
    container.slot = WeaponSlot::Grenade;
  });
  // The heroes get different choices, and hero 1 chooses last, so a memory shared between them
  // would give 0 for hero 2 below.
  for (const auto& [hero, choice] : {std::pair{2, 1}, {1, 0}}) {
    Hub::Send(Message::HeroChase, {hero});
    // The row gets a frame to turn to the new hero before a toggle is set on his behalf.
    game.Frames();
    row->toggles[choice]->SetOn(true);
  }
  EXPECT_EQ(SettingsStore::GetInt("_Unit_2_Weapon_5_Weapon"), 1);
  Hub::Send(Message::HeroChase, {2});
  game.Frames();
  EXPECT_EQ(Player().GetWeaponIdInSlot(WeaponSlot::Grenade), 1);
}

TEST_F(HangarTest, TheDataChoiceShowsBothSetsAndCloses) {
  auto* window = Add<WindowServerData>([](WindowServerData& choice) {
    choice.pages = {Page::ServerData};
    choice.pageOnClose = Page::Base;
    for (DataView* view : {&choice.serverView, &choice.localView}) {
      view->button = Child<Button>(choice);
      view->dataTexts = {Child<Text>(choice)};
    }
  });
  // The first set belongs to the server's view and the second to the local one; the differing
  // ranks show that they are not swapped.
  Hub::RequestPage(Page::ServerData, Json::Object({{"rank", "far"}}), Json::Object({{"rank", "near"}}));
  EXPECT_EQ(window->serverView.dataTexts[0]->text, "far");
  EXPECT_EQ(window->localView.dataTexts[0]->text, "near");
  // The click has two effects: it sends the view's own message and leaves for the page named in
  // pageOnClose.
  window->localView.button->Click();
  game.Run("until message LocalClick\nexpect page Base");
}

TEST_F(HangarTest, AMarkerTurnsTheShopToItsSlot) {
  OpenShop();
  auto* marker = Add<ButtonContext>([](ButtonContext&) {});
  marker->Initialize({Scene::Find("UnitPoint"), ItemShopType::ItemSecondary, WeaponSlot::Secondary});
  auto* enabler = Add<ItemContextEnabler>([](ItemContextEnabler&) {});
  // A marker stays hidden after Initialize until the enabler's check turns it on.
  EXPECT_FALSE(marker->Owner()->Active());
  enabler->Check(true);
  EXPECT_TRUE(marker->Owner()->Active());
  marker->Click();
  // Both halves matter: the detail shows the pistol now in the slot, and the goods list holds
  // sidearms.
  game.Run("expect text Detail/Name Pistol\nexpect visible 21_Revolver");
}

}  // namespace
}  // namespace Qavo::Shooter
