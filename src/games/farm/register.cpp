/*
 * Hands the farm's own types to the type registry, grouped by kind: profile and containers,
 * references, windows in two calls, and the items that windows are built from. The template
 * arguments name the types themselves, so a type added to a list also needs its header included
 * above.
 */
#include "games/farm/register.h"

#include "games/farm/data/profile_farm.h"
#include "games/farm/ui/item_pick_plant.h"
#include "games/farm/ui/main_buttons.h"
#include "games/farm/ui/season_windows.h"
#include "games/farm/ui/silo_windows.h"
#include "games/farm/ui/small_windows.h"
#include "games/farm/ui/weather_windows.h"
#include "games/farm/ui/window_background.h"
#include "games/farm/ui/window_crops.h"
#include "games/farm/ui/window_daily.h"
#include "games/farm/ui/window_garden.h"
#include "games/farm/ui/window_idle_result.h"
#include "games/farm/ui/window_loading_screen_farm.h"
#include "games/farm/ui/window_pick_plant.h"
#include "games/farm/ui/window_popups.h"
#include "games/farm/ui/window_resources.h"
#include "games/farm/ui/window_shop.h"

namespace Qavo::Farm {

void Register() {
  Types::Register<ProfileFarm, ReferencesContainerFarm, SummaryInfoFarm>();
  // References hold the design values that the data classes read through Reference().
  Types::Register<ReferenceFarm, ReferencePlant, ReferencePlants, ReferenceSlotsFarm, ReferenceBonusFarm,
                  ReferenceBonusesFarm, ReferenceLootBoxesFarm, ReferenceSilo, ReferenceSilos>();
  Types::Register<WindowLoadingScreenFarm, WindowBackground, WindowGarden, WindowResources, WindowTopRight,
                  WindowBotLeft, WindowSun, WindowPopups>();
  Types::Register<WindowPickPlant, WindowCrops, WindowLootBoxesInfo, WindowShopFarm, WindowPurchaseConfirm,
                  WindowSilo, WindowSiloCollect, WindowSiloReceive, WindowMarket, WindowNewSeasonBonus,
                  WindowSeedsInfo, WindowStat, WindowBonusSun, WindowSunResult, WindowBonusCloud,
                  WindowIdleResult, WindowDaily, WindowSettingsFarm, WindowAdsError>();
  // ItemSlot, ItemShop and ItemPickPlant each have a static Describe that ties field names to
  // members, so renaming a field means changing the name there too.
  Types::Register<ItemSlot, SlotAnimations, PlantPair, ItemShop, ItemPickPlant, ItemCropsLevel, ItemSilo,
                  ItemDaily, ItemPopup>();
}

}  // namespace Qavo::Farm
