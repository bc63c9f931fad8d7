/*
 * Hands the UI's classes to the type registry in packs grouped by kind. They go in as template
 * arguments, not as objects, so a new class needs its header included above and its name in one of
 * the packs before content can name it.
 */
#include "ui/register.h"

#include "ui/click_sound.h"
#include "ui/controls/buttons.h"
#include "ui/controls/pause_when_away.h"
#include "ui/controls/toggle_container.h"
#include "ui/controls/ui_button_ads.h"
#include "ui/controls/ui_button_input.h"
#include "ui/controls/ui_toggle.h"
#include "ui/game_state_handler.h"
#include "ui/input/input_controller.h"
#include "ui/items/item_header.h"
#include "ui/items/item_price_view.h"
#include "ui/items/item_reference_drawer.h"
#include "ui/items/item_resource_counter.h"
#include "ui/options/options.h"
#include "ui/options/sets_container.h"
#include "ui/panels/canvas_helpers.h"
#include "ui/panels/drag_snapper.h"
#include "ui/panels/fps_counter.h"
#include "ui/panels/grid_auto_layout.h"
#include "ui/panels/markers.h"
#include "ui/panels/panel_buff.h"
#include "ui/panels/panel_main.h"
#include "ui/panels/panel_player.h"
#include "ui/panels/panel_rank_progress.h"
#include "ui/panels/panel_timer.h"
#include "ui/panels/panel_warning.h"
#include "ui/panels/time_bonus_checker.h"
#include "ui/tips.h"
#include "ui/tutorial_records.h"
#include "ui/tweens/tween_behaviour.h"
#include "ui/tweens/tween_services.h"
#include "ui/ui_main.h"
#include "ui/windows/thin_windows.h"
#include "ui/windows/window_congratulate.h"
#include "ui/windows/window_edit_username.h"
#include "ui/windows/window_instagram.h"
#include "ui/windows/window_language.h"
#include "ui/windows/window_loading_screen.h"
#include "ui/windows/window_private_policy.h"
#include "ui/windows/window_rate_us.h"
#include "ui/windows/window_settings.h"
#include "ui/windows/window_warning.h"

namespace Qavo {

void RegisterUI() {
  // Tips loads TipEntity assets from a folder, so the asset type is listed along with the
  // component.
  Types::Register<UIMain, ClickSound, GameStateHandler, InputController, InputMono, Tips, TipEntity>();
  Types::Register<TweenAnimation, TweenContainer, MorvexAPI, TweenBehaviour>();
  Types::Register<WindowBase, WindowLoadingScreen, WindowPrivatePolicy, WindowRateUs, WindowLanguage,
                  WindowSettings, WindowWarning, WindowLevelReward, WindowTutorial, WindowQuit>();
  Types::Register<WindowIPriceCongratulateMergeGame, WindowEditUsernameMergeGame, WindowInstagram,
                  VisibleByFlag>();
  // ReferenceTutorialSteps has no entry: ReferenceTutorial makes its own list, and that list's
  // CreateItem makes the steps.
  Types::Register<ReferenceTutorialStep, ReferenceTutorial, ReferenceTutorials>();
  // UIButtonBase is listed beside the buttons, which lets content name it as well.
  Types::Register<UIButtonBase, UIButton, UIButtonADS, UIButtonInput, UIButtonSetPage, UIButtonURL,
                  PageButton, PauseWhenAway, UIToggle, UISlider, ToggleContainer, ToggleReactor>();
  Types::Register<ItemsFactory, ItemPriceView, ItemHeader, ItemWaiting, ItemReferenceUniversalDrawer,
                  ItemResourceCounter>();
  // PanelRankProgress requires all four of its widgets from content and PanelTimer its text,
  // whereas the fields that PanelWarning and TimeBonusChecker describe are all optional.
  Types::Register<PanelPlayer, PanelRankProgress, PanelBuff, PanelHeader, PanelMain, TimeBonusChecker,
                  PanelTimer, PanelWarning, CanvasMonoHelper, CanvasHelper, GridAutoLayout, DragSnapper,
                  FpsCounter, PortalsController, ProfileCards, Markers::Test>();
  Types::Register<Options, OptionEntity, SettingGroup, SetsContainer, ItemOption, ItemOptionDropdown,
                  ItemOptionSlider, ItemOptionToggle, ItemOptionTextbox>();
}

}  // namespace Qavo
