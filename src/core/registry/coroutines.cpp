/*
 * Keeps a list of routines by sender and sweeps finished ones out on each start or stop. The free
 * functions at the end pass the call to the registered service.
 */
#include "core/registry/coroutines.h"

#include "engine/scene/scheduler.h"

namespace Qavo {

void Coroutines::StartStaticCoroutine(const Object* sender, Routine routine) {
  StopStaticCoroutine(sender);
  const ObjectId id = sender ? sender->Identity() : ObjectId{};
  const int64_t serial = ++started;
  // Listed before it starts, so that a stop or restart made by the routine's first step can find
  // and erase it. The serial identifies the entry afterwards, as that step may have shifted the
  // vector.
  coroutines.push_back({id, serial});
  const RoutineHandle handle = StartRoutine(std::move(routine));
  if (sender) Scheduler::EndWith(handle, id);

  // Its first step has run by now, and may have stopped or replaced it.
  const auto entry = std::ranges::find(coroutines, serial, &Entry::serial);
  if (entry == coroutines.end()) return handle.Stop();
  entry->handle = handle;
}

void Coroutines::StopStaticCoroutine(const Object* sender) {
  std::erase_if(coroutines, [sender](const Entry& entry) {
    const bool theirs = sender && entry.sender == sender->Identity();
    if (theirs && entry.handle) entry.handle->Stop();
    // An entry without a handle is still in its first step, so the sweep keeps it unless its own
    // sender stops it.
    return theirs || (entry.handle && !entry.handle->Running());
  });
}

void StartStaticCoroutine(const Object* sender, Routine routine) {
  if (auto* service = Instance<ICoroutines>()) service->StartStaticCoroutine(sender, std::move(routine));
}

void StopStaticCoroutine(const Object* sender) {
  if (auto* service = Instance<ICoroutines>()) service->StopStaticCoroutine(sender);
}

}  // namespace Qavo
