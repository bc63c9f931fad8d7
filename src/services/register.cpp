/*
 * Registers the service and asset types in a single call that does its work only the first time,
 * and adds a system that restores the local ad outcome in the Reset phase.
 */
#include "services/register.h"

#include <utility>

#include "services/ads/ads_container.h"
#include "services/ads/placeholder_providers.h"
#include "services/analytics/analitycs.h"
#include "services/bundles/asset_bundles_loader.h"
#include "services/console/development_info.h"
#include "services/console/realtime_console.h"
#include "services/effects/effects.h"
#include "services/local/local_ad_mediation.h"
#include "services/local/local_analytics.h"
#include "services/local/local_device.h"
#include "services/localization/localization.h"
#include "services/localization/localizator.h"
#include "services/music/music_controller.h"
#include "services/resources/resources_loader.h"
#include "services/scenes/map_entity.h"
#include "services/scenes/scenes.h"
#include "services/sounds/sound_settings_continuous.h"
#include "services/sounds/sounds.h"
#include "services/ways/ways_container.h"

namespace Qavo {

void RegisterServices() {
  static bool registered = false;
  // exchange returns the old flag and sets the new one: false on the first call, which goes on,
  // and true on later ones, which return here.
  if (std::exchange(registered, true)) return;

  Types::Register<ResourcesLoader, AssetBundlesLoader>();
  Types::Register<MapEntity, Scenes, ScenesFromBundles, ScenesLoader, Way, Waypoint, WaysContainer>();
  Types::Register<Effects, Sounds, SoundSettingsSimple, SoundSettingsContinuous, StepController>();
  // Derived classes are listed beside their bases, because the call receives only the types named
  // in it; a new variant needs an entry of its own.
  Types::Register<MusicController, MusicControllerBase, MusicControllerSetPage>();

  Types::Register<AdsContainer, AdsAppLovin, AdsIronSource, AdsManager, AdsFacebook, AdsAdmob>();
  Types::Register<Analitycs, AppMetricaAPI, AppsFlyerAPI, FacebookAPI, AmplitudeAPI>();
  Types::Register<Localization, Localizator, LocalizatorScribbet>();
  Types::Register<NotificationSystem, AndroidNotificationSystem, VibrationSystem, VeylaRemoteSettingsAPI>();
  Types::Register<RealtimeConsole, DevelopmentInfo>();

  Types::Register<LocalAdMediation, LocalAdOverlay, LocalProductAnalytics, LocalAttribution, LocalSocial>();
  Types::Register<LocalNotifications, LocalVibrator, LocalRemoteValues>();
  // Stays below the guard so that repeated calls don't add the system again.
  Scene::AddSystem(Phase::Reset, [] { LocalAdMediation::outcome = AdOutcome::Reward; });
}

}  // namespace Qavo
