/*
 * Runs queued jobs on threads that sleep on `woken` until there is a job or a stop request. One
 * mutex guards the queue and the `busy` count, and is released while a job runs.
 */
#include "engine/base/job_threads.h"

namespace Engine {

JobThreads::~JobThreads() {
  {
    const std::scoped_lock lock(mutex);
    jobs.clear();
    for (std::jthread& thread : threads) thread.request_stop();
  }
  woken.notify_all();
}

void JobThreads::Post(std::function<void()> job) {
  const std::scoped_lock lock(mutex);
  jobs.push_back(std::move(job));
  if (threads.empty()) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
  }
  woken.notify_one();
}

// A job taken here is not counted in `busy`, so WaitIdle does not wait for it.
std::function<void()> JobThreads::Take() {
  const std::scoped_lock lock(mutex);
  if (jobs.empty()) return {};
  std::function<void()> job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}

void JobThreads::WaitIdle() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [&] { return jobs.empty() && busy == 0; });
}

void JobThreads::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (true) {
    woken.wait(lock, [&] { return stop.stop_requested() || !jobs.empty(); });
    if (stop.stop_requested()) return;
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    // Counted before the lock is released, or WaitIdle could see an empty queue and return while
    // this job runs.
    ++busy;
    lock.unlock();
    job();
    job = nullptr;  // what it holds goes before the job counts as done
    lock.lock();
    if (--busy == 0 && jobs.empty()) idle.notify_all();
  }
}

}  // namespace Engine
