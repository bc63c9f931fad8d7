/*
 * Hands the shooter's classes to the Types registry from a single function. Register calls
 * RegisterBattle and then names the classes in three groups: data and scene components, the
 * hangar's interface, and the match's interface. It keeps no state of its own, and the includes
 * bring in the classes that the lists name.
 */
#include "games/shooter/register.h"

#include "battle/register.h"
#include "games/shooter/data/profile.h"
#include "games/shooter/data/shop_entity.h"
#include "games/shooter/data/stack_controller.h"
#include "games/shooter/data/statistics.h"
#include "games/shooter/data/unit.h"
#include "games/shooter/diffuse_changer.h"
#include "games/shooter/front_end.h"
#include "games/shooter/net_adapters.h"
#include "games/shooter/ui/hangar/hangar_windows.h"
#include "games/shooter/ui/hangar/item_selector.h"
#include "games/shooter/ui/hangar/to_battle.h"
#include "games/shooter/ui/hangar/unit_windows.h"
#include "games/shooter/ui/hangar/weapon_viewer.h"
#include "games/shooter/ui/hangar/window_equipment.h"
#include "games/shooter/ui/hangar/window_login.h"
#include "games/shooter/ui/hangar/window_shop.h"
#include "games/shooter/ui/item_shop.h"
#include "games/shooter/ui/match/feedback.h"
#include "games/shooter/ui/match/hud_panels.h"
#include "games/shooter/ui/match/indicators.h"
#include "games/shooter/ui/match/item_context.h"
#include "games/shooter/ui/match/kill_feed.h"
#include "games/shooter/ui/match/match_controls.h"
#include "games/shooter/ui/match/match_windows.h"
#include "games/shooter/ui/match/weapon_panels.h"
#include "games/shooter/ui/match/window_result.h"
#include "games/shooter/ui/window_apply_exit.h"

namespace Qavo::Shooter {

// Classes are named as template arguments, so one that is renamed or removed elsewhere stops the
// build here, whereas a new one that is left out still compiles. When adding a class, include its
// header and put it in the group it belongs to.
void Register() {
  // The shooter's classes build on battle types, as Unit does on the battle entities, and those
  // are registered ahead of them.
  RegisterBattle();
  // Statistics and Awards are listed separately, although they work as a chain, because each is a
  // component of its own. The two NET classes are registered for local matches too.
  Types::Register<Profile, ShopEntity, Unit, StackController, Statistics, Awards, FrontEnd, DiffuseChanger,
                  NET::Login, NET::AnimatorHandler>();
  // The hangar.
  Types::Register<WindowLogin, WindowAccountInfo, WindowMainMenu, WindowApplyExit, WindowServerData,
                  DelPageSwitcher, WindowShop, WindowTabs, WindowApplyOperation, ItemShop, WeaponViewer,
                  ItemSelector, WindowGuns, CloakSet, WindowHero, ItemUnit, WeaponToggleContainer,
                  WindowUnitInfo, ItemSetting, WindowLock, WindowWeapon, WindowEquipment,
                  ItemCustomizationSlot, SkinSelector, WindowCloakroom, ButtonToBattle, WindowMode, ItemMap,
                  WindowGlobalMap, WindowLoading>();
  // The match.
  Types::Register<
      Crosshair, PanelCrosshair, PanelDamage, PlayerParameter, Ammunition, BattleInfo, PanelControls,
      PanelWaiting, TeamMatchOnly, FreeForAllOnly, MatchKeys, MatchPause, TouchStick, WindowBattleStack,
      ItemStackElement, WindowSlots, PanelWeapons, ItemWeaponBattle, PanelBattleChat, ItemBattleChat,
      WindowIndicators, Damage, LoginContext, HitPointsContext, InteractiveButtonContext, InteractiveTimer,
      InteractiveItemController, ButtonContext, ItemContextEnabler, WindowResult, ItemTeamPlayer, ItemResult,
      WindowBattleMenu, WindowAnnoncement, WindowBattleAchievements, WindowBattleRankSystem, ItemFrag,
      WindowBattleInformation, WindowCamera, PanelPlayers, HitMarker, DamageDirection>();
}

}  // namespace Qavo::Shooter
