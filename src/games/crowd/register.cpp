/*
 * Registers the types of the crowd game in one call, together with those of the battle layer it is
 * built on. The types are passed as template arguments, so a new one needs both its header above
 * and its name in one of the lists.
 */
#include "games/crowd/register.h"

#include "battle/register.h"
#include "games/crowd/data/local_tournament.h"
#include "games/crowd/data/profile_crowd.h"
#include "games/crowd/data/reference_reward_stats.h"
#include "games/crowd/round/ai_dispatcher_single.h"
#include "games/crowd/round/attacker.h"
#include "games/crowd/round/customizer_crowd.h"
#include "games/crowd/round/field_bonuses.h"
#include "games/crowd/round/game_manager_crowd.h"
#include "games/crowd/round/player_crowd.h"
#include "games/crowd/round/recruiter.h"
#include "games/crowd/round/town.h"
#include "games/crowd/round/unit_gift.h"
#include "games/crowd/ui/coin_flight.h"
#include "games/crowd/ui/drag_steering.h"
#include "games/crowd/ui/informers.h"
#include "games/crowd/ui/panel_profile.h"
#include "games/crowd/ui/pointers.h"
#include "games/crowd/ui/round_panels.h"
#include "games/crowd/ui/window_daily_bonus.h"
#include "games/crowd/ui/window_exit.h"
#include "games/crowd/ui/window_main_menu.h"
#include "games/crowd/ui/window_result.h"
#include "games/crowd/ui/window_settings.h"
#include "games/crowd/ui/window_shop.h"
#include "games/crowd/ui/window_tournament.h"
#include "games/crowd/ui/window_z_shadow.h"

namespace Qavo::Crowd {

void Register() {
  RegisterBattle();
  // References are listed beside their collections. ReferenceObjectCrowd is left out, as it is
  // only the shared base of the unit and effect references. LocalTournament is a component, yet it
  // stands here with the data it works on.
  Types::Register<ReferenceUnitCrowd, ReferenceUnitsCrowd, ReferenceEffectCrowd, ReferenceEffectsCrowd,
                  ReferenceRewardStats, ReferenceRewardsStats, ReferencesContainerCrowd, ProfileCrowd,
                  LocalTournament>();
  // AIDispatcherSingle implements IAIDispacther, the interface through which LocalTournament gets
  // the nicks of its rivals.
  Types::Register<GameManagerCrowd, AIDispatcherSingle, PlayerCrowd, Recruiter, Attacker, CustomizerCrowd,
                  UnitGift, BonusUniversal, BonusSpeed, BonusRadius, BonusMagnet, BonusPlus10, BonusReward,
                  TownBuilder, MenuZoom, SeeThrough>();
  Types::Register<DragSteering, PanelPlayersCrowd, PanelKills, PanelBonuses, PanelContextPlayers,
                  ItemTopPlayer, ItemTimeBonus, ItemContextPlayer, ItemNearBonus, WindowInformer,
                  WindowTimeInformer, WindowResult, ItemTopRating, WindowOwnKilled, WindowExit,
                  WindowZShadow>();
  Types::Register<WindowMainMenu, PanelProfile, WindowSettings, WindowObjectsCrowdShop, ItemObjectCrowd,
                  ItemSkinInformer, ItemOfferView, WindowSkinUnlocked, WindowRankUp,
                  WindowsCongratulationReward, WindowDailyBonusCommon, ItemDailyBonusCrowd, WindowTournament,
                  WindowTournamentReward, WindowPlaceInformer, ItemTop, ItemRewardPlace, CoinFlight>();
}

}  // namespace Qavo::Crowd
