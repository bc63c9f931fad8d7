/*
 * Switches components on and off and starts their routines, returning an empty handle when the
 * object is absent or inactive or the component is dying.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

// Takes the action by value, so that the coroutine frame keeps it across the wait.
Routine CallLater(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool on) {
  enabledFlag = on;
  if (createdFlag) Lifecycle::Wake(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!attachedTo || !attachedTo->Active() || dyingFlag) return {};
  return Scheduler::Start(*this, std::move(routine));
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
  return StartRoutine(CallLater(seconds, std::move(action)));
}

}  // namespace Engine
