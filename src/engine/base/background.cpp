/*
 * Hands jobs to a single JobThreads worker, made on first use, and keeps a flag that callers must
 * consult themselves.
 */
#include "engine/base/background.h"

#include "engine/base/job_threads.h"

namespace Engine::Background {
namespace {

bool waitedFor = false;

JobThreads& TheThread() {
  static JobThreads thread(1);
  return thread;
}

}  // namespace

void Post(std::function<void()> job) { TheThread().Post(std::move(job)); }

void Wait() { TheThread().WaitIdle(); }

void SetWaitedFor(bool waited) { waitedFor = waited; }

bool WaitedFor() { return waitedFor; }

}  // namespace Engine::Background
