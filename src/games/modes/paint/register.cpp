/*
 * Registers the paint game's types with the engine in three groups: the reference records with
 * their container and profile, the scene components, and the windows with their items. A new type
 * of these kinds has to join its group here to be registered with the rest.
 */
#include "games/modes/paint/register.h"

#include "games/modes/paint/camera_system.h"
#include "games/modes/paint/data/profile.h"
#include "games/modes/paint/game_controller.h"
#include "games/modes/paint/ui/level_road.h"
#include "games/modes/paint/ui/level_windows.h"
#include "games/modes/paint/ui/menu_windows.h"

namespace Qavo::Paint {

void Register() {
  Types::Register<ReferenceLevelDaubry, ReferenceLevelsDaubry, ReferenceUnitDaubry, ReferenceUnitsDaubry,
                  ReferencesContainerDaubry, ProfileDaubry>();
  Types::Register<CellDaubry, FieldDaubry, UnitDaubry, CameraSystemDaubry, GameControllerDaubry>();
  Types::Register<WindowMain, WindowGameModeDaubry, WindowResultDaubry, WindowSettingsDaubry,
                  WindowSkinSelection, WindowSkinUnlockedDaubry, ItemSkinDaubry, ItemDailyDaubry,
                  WindowDailyDaubry, LevelRoad>();
}

}  // namespace Qavo::Paint
