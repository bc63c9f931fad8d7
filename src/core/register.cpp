/*
 * Makes the core's types known to the engine and adds two functions to the scene's Reset phase,
 * one for the current time and one for saves. A flag local to the function lets the sequence run
 * on the first call only.
 */
#include "core/register.h"

#include <utility>

#include "core/coroutines.h"
#include "core/current_time.h"
#include "core/data/register.h"
#include "core/editor_window_settings.h"
#include "core/events_queue.h"
#include "core/files.h"
#include "core/instantiator.h"
#include "core/json_parcer.h"
#include "core/saves.h"
#include "core/screenshot_maker.h"
#include "core/settings.h"
#include "core/small_behaviours.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace Qavo {

void RegisterCore() {
  static bool registered = false;
  // std::exchange stores true and returns the old value: the first call reads false and goes on,
  // later ones read true and leave.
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
