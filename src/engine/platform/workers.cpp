#include "engine/platform/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/platform/device.h"

namespace Engine::Workers {
namespace {

constexpr int kMostWorkers = 7;

class Pool {
 public:
  std::future<void> Start(std::function<void()> job) {
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    const std::scoped_lock lock(mutex);
    if (threads.empty()) {
      const int count = std::clamp(Device::UsableProcessorCount() - 1, 1, kMostWorkers);
      for (int i = 0; i < count; ++i)
        threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }
    jobs.push_back(std::move(task));
    woken.notify_one();
    return done;
  }

  // One job that no worker has taken, if there is one.
  std::packaged_task<void()> Take() {
    const std::scoped_lock lock(mutex);
    if (jobs.empty()) return {};
    std::packaged_task<void()> task = std::move(jobs.front());
    jobs.pop_front();
    return task;
  }

  ~Pool() {
    {
      const std::scoped_lock lock(mutex);
      jobs.clear();
      for (std::jthread& thread : threads) thread.request_stop();
    }
    woken.notify_all();
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (true) {
      woken.wait(lock, [&] { return stop.stop_requested() || !jobs.empty(); });
      if (stop.stop_requested()) return;
      std::packaged_task<void()> task = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable woken;
  std::deque<std::packaged_task<void()>> jobs;
  std::vector<std::jthread> threads;  // last, so that they are joined first
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

std::future<void> Start(std::function<void()> job) { return ThePool().Start(std::move(job)); }

void Wait(const std::future<void>& done) {
  while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    std::packaged_task<void()> task = ThePool().Take();
    if (!task.valid()) return done.wait();
    task();
  }
}

}  // namespace Engine::Workers
