/*
 * Registers the component and record types that content may name, calls RegisterData, then adds
 * two functions to the scene's Reset phase. Everything hangs on one static flag, so only the first
 * call has an effect.
 */
#include "core/registry/register.h"

#include <utility>

#include "core/data/register.h"
#include "core/development/editor_window_settings.h"
#include "core/development/screenshot_maker.h"
#include "core/files/files.h"
#include "core/files/json_parcer.h"
#include "core/files/saves.h"
#include "core/helpers/current_time.h"
#include "core/messages/events_queue.h"
#include "core/registry/coroutines.h"
#include "core/registry/instantiator.h"
#include "core/registry/small_behaviours.h"
#include "core/settings/settings.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace Qavo {

void RegisterCore() {
  static bool registered = false;
  // The flag turns true before any work is done, so a call made from within the registration would
  // also return here. Running the rest twice would add both Reset systems a second time.
  if (std::exchange(registered, true)) return;

  Types::Register<Coroutines, EventsQueue, Files, JsonParcer, ScreenshotMaker, EditorWindowSettings>();
  Types::Register<Instantiator, DontDestroyScript, PlatformEnabler>();
  Types::Register<Setting, Settings, SettingsContainer>();
  Types::Register<DestroyByTimer, PutIntoPullByTimer, ClassesTextBlincker, AlphaTweener,
                  AudioSourceContainer>();
  RegisterData();

  Scene::AddSystem(Phase::Reset, ForgetCurrentTime);
  Scene::AddSystem(Phase::Reset, Saves::Forget);
}

}  // namespace Qavo
