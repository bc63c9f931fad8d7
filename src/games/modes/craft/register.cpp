/*
 * Registers the craft mode's types: the design data and profile, then the field, the camera and
 * the interface, then the tools, marker and scenery fade. DataCubes is not listed; ProfileCraft
 * holds it through Keep.
 */
#include "games/modes/craft/register.h"

#include "games/modes/craft/cell_marker.h"
#include "games/modes/craft/field_controller.h"
#include "games/modes/craft/fixed_camera.h"
#include "games/modes/craft/scenery_fade.h"
#include "games/modes/craft/ui/build_hint.h"
#include "games/modes/craft/ui/build_tools.h"
#include "games/modes/craft/ui/panel_cubes.h"
#include "games/modes/craft/ui/window_loading_screen.h"

namespace Qavo::Craft {

void Register() {
  Types::Register<ReferenceCube, ReferenceCubes, ReferencesContainerCraft, ProfileCraft>();
  Types::Register<FieldController, FixedCamera, PanelCubes, ItemCube, WindowLoadingScreen, BuildHint>();
  Types::Register<BuildTools, CellMarker, SceneryFade>();
}

}  // namespace Qavo::Craft
