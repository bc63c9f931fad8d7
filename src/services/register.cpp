#include "services/register.h"

#include "services/bundles/asset_bundles_loader.h"
#include "services/music/music_controller.h"
#include "services/resources/resources_loader.h"
#include "services/scenes/map_entity.h"
#include "services/scenes/scenes.h"
#include "services/sounds/sound_settings_continuous.h"
#include "services/ways/ways_container.h"

namespace Qavo {

void RegisterServices() {
  Types::Register<ResourcesLoader, AssetBundlesLoader>();
  Types::Register<MapEntity, Scenes, ScenesFromBundles, ScenesLoader, Way, Waypoint, WaysContainer>();
  Types::Register<SoundSettingsSimple, SoundSettingsContinuous, StepController>();
  Types::Register<MusicController, MusicControllerBase, MusicControllerSetPage>();
}

}  // namespace Qavo
