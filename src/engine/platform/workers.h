#pragma once

#include <functional>
#include <future>

// Threads that share out the pieces of a piece of work that the frame then waits for, such as the pictures of
// a launch's first frames. There is one fewer than the cores the process may run on (at least one), started
// with the first job. A job must not touch objects (their handles and slots belong to the main thread), and
// whoever starts it waits for it before the frame ends.
namespace Engine::Workers {

// Runs `job` on a worker, in the order given. The future is ready once it has run, and holds what it threw.
std::future<void> Start(std::function<void()> job);

// Waits for `done`, meanwhile running on this thread the jobs that no worker has taken yet.
void Wait(const std::future<void>& done);

}  // namespace Engine::Workers
