/*
 * Queues jobs on one shared pool of threads and lets the waiting thread help out.
 */
#include "engine/platform/workers.h"

#include <algorithm>
#include <memory>

#include "engine/base/job_threads.h"
#include "engine/platform/device.h"

namespace Engine::Workers {
namespace {

constexpr int kMostWorkers = 7;

JobThreads& ThePool() {
  // 4 usable processors give 3 workers, 1 gives 1, and 16 give 7.
  static JobThreads pool(std::clamp(Device::UsableProcessorCount() - 1, 1, kMostWorkers));
  return pool;
}

}  // namespace

std::future<void> Start(std::function<void()> job) {
  // A task moves only, and the queue holds copyable jobs.
  auto task = std::make_shared<std::packaged_task<void()>>(std::move(job));
  std::future<void> done = task->get_future();
  ThePool().Post([task] { (*task)(); });
  return done;
}

void Wait(const std::future<void>& done) {
  while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    const std::function<void()> job = ThePool().Take();
    // With no job left to take, the awaited one has already been taken, so blocking is enough.
    if (!job) return done.wait();
    job();
  }
}

}  // namespace Engine::Workers
