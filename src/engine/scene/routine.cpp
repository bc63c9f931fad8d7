/*
 * Runs coroutines on behalf of components. Scheduler::Start wraps a Routine in a RunningRoutine
 * and runs it to its first wait; each wait stores the suspended frame and its condition in
 * `current`, and Scheduler::Resume continues those that are due in a given pass. Stopping only
 * marks a routine or makes Running false, and Sweep frees the frames later.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <optional>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Engine {

struct Detail::RunningRoutine : Object {
  RunningRoutine(Component& owner, Routine routine)
      : owner(&owner), epoch(Lifecycle::RoutineEpoch(owner)), root(std::move(routine)), next(root.frame) {}

  // A changed epoch on the owner ends all routines started before the change, without a visit to
  // each.
  bool Running() const {
    return !ended && owner && (!tether || tether->Alive()) && Lifecycle::RoutineEpoch(*owner) == epoch;
  }
  bool Due(Scheduler::Pass pass) const;
  void Resume();
  static RunningRoutine* Of(const RoutineHandle& handle) { return handle.routine; }
  RoutineHandle ToHandle() {
    RoutineHandle handle;
    handle.routine = this;
    return handle;
  }

  Handle<Component> owner;
  std::optional<ObjectId> tether;
  uint32_t epoch;
  Routine root;
  // The innermost suspended frame, which may belong to a routine that `root` awaits.
  std::coroutine_handle<> next;
  bool ended = false;

  Wait::Kind wait = Wait::Kind::Seconds;
  int64_t waitFrame = 0;
  double waitUntil = 0;
  RoutineHandle awaited;
  Handle<RunningRoutine> waiter;
};

namespace {

using Detail::RunningRoutine;

// Keeps a sum of frame times from falling a rounding error short of the time it should reach.
constexpr double kSlack = 1e-5;

std::vector<std::unique_ptr<RunningRoutine>> routines;
RunningRoutine* current = nullptr;

}  // namespace

bool RunningRoutine::Due(Scheduler::Pass pass) const {
  using Scheduler::Pass;
  // A wait of 0 seconds begun in frame 7 is due in frame 8 at the earliest.
  const bool laterFrame = pass == Pass::Frame && Time::Frame() > waitFrame;
  switch (wait) {
    case Wait::Kind::Seconds: return laterFrame && Time::Now() + kSlack >= waitUntil;
    case Wait::Kind::RealSeconds: return laterFrame && Time::UnscaledNow() + kSlack >= waitUntil;
    case Wait::Kind::EndOfFrame: return pass == Pass::EndOfFrame;
    case Wait::Kind::PhysicsStep: return pass == Pass::PhysicsStep;
    // This poll covers an awaited routine that was stopped; one that finishes wakes its waiter
    // from Resume.
    case Wait::Kind::OtherRoutine: return pass == Pass::Frame && !awaited.Running();
  }
  return false;
}

void RunningRoutine::Resume() {
  awaited = {};
  // Saved and restored, since a routine may start or resume another before it suspends.
  RunningRoutine* outer = std::exchange(current, this);
  next.resume();
  current = outer;
  if (!root.frame.done()) return;
  ended = true;
  if (waiter && waiter->Running()) waiter->Resume();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  current->next = waiting;
  current->wait = kind;
  current->waitFrame = Time::Frame();
  current->waitUntil = (kind == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + seconds;
}

// An error ends the whole running routine, not just the nested one that threw. The caller is
// replaced so that the final suspend does not continue a routine awaiting this one.
void Routine::promise_type::unhandled_exception() {
  Lifecycle::ReportUncaught(current->owner);
  current->ended = true;
  caller = std::noop_coroutine();
}

bool RoutineHandle::Running() const { return routine && routine->Running(); }

void RoutineHandle::Stop() const {
  // Only marked, as the frame may be the one now executing.
  if (routine) routine->ended = true;
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
  Wait{Wait::Kind::OtherRoutine}.await_suspend(waiting);
  current->awaited = *this;
  // There is room for one waiter. One displaced here is still resumed by the poll in Due.
  routine->waiter = current;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  // Held by pointer, so the reference survives if the routine starts others and the vector grows.
  RunningRoutine& started =
      *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  started.Resume();
  return started.ToHandle();
}

void Scheduler::EndWith(const RoutineHandle& routine, ObjectId object) {
  if (RunningRoutine* running = RunningRoutine::Of(routine)) running->tether = object;
}

void Scheduler::Resume(Pass pass) {
  // Chosen first, so that a wait begun during the pass is not ended by it. A routine may step the scene and
  // so resume a pass of its own, so each pass has its list; the usual few fit on the stack and allocate
  // nothing.
  alignas(RunningRoutine*) std::array<std::byte, 64 * sizeof(RunningRoutine*)> room;
  std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
  std::pmr::vector<RunningRoutine*> due(&arena);
  due.reserve(64);
  for (const auto& routine : routines) {
    if (routine->Due(pass)) due.push_back(routine.get());
  }
  for (RunningRoutine* routine : due) {
    // An earlier routine in the list may have stopped this one.
    if (routine->Running()) routine->Resume();
  }
}

void Scheduler::Sweep() {
  std::erase_if(routines, [](const auto& routine) { return !routine->Running(); });
}

int Scheduler::Count() {
  return static_cast<int>(
      std::ranges::count_if(routines, [](const auto& routine) { return routine->Running(); }));
}

}  // namespace Engine
