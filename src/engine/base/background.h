#pragma once

#include <functional>

namespace Engine {

// One thread that takes slow work off the frame, one job at a time in the order given. A job must not touch
// objects (their handles and slots belong to the main thread) and must not take long to notice that its
// result is no longer wanted. Jobs left when the program ends are dropped.
namespace Background {

void Post(std::function<void()> job);

// Returns once every job posted so far is done.
void Wait();

// While set, whoever needs a job's result waits for it at once, so that a run on virtual time comes out the
// same however fast the machine goes. Off by default.
void SetWaitedFor(bool waited);
bool WaitedFor();

}  // namespace Background

}  // namespace Engine
