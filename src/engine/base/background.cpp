#include "engine/base/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

namespace Engine::Background {
namespace {

class Worker {
 public:
  void Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    woken.notify_one();
  }

  void Wait() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return jobs.empty() && !busy; });
  }

  ~Worker() {
    {
      const std::scoped_lock lock(mutex);
      jobs.clear();
    }
    if (thread.joinable()) {
      thread.request_stop();
      woken.notify_one();
      thread.join();
    }
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (true) {
      woken.wait(lock, [&] { return stop.stop_requested() || !jobs.empty(); });
      if (stop.stop_requested()) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      busy = true;
      lock.unlock();
      job();
      job = nullptr;  // what it holds goes before the job counts as done
      lock.lock();
      busy = false;
      if (jobs.empty()) idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable woken, idle;
  std::deque<std::function<void()>> jobs;
  bool busy = false;
  std::jthread thread;  // last, so that it goes first
};

bool waitedFor = false;

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

void Post(std::function<void()> job) { TheWorker().Post(std::move(job)); }

void Wait() { TheWorker().Wait(); }

void SetWaitedFor(bool waited) { waitedFor = waited; }

bool WaitedFor() { return waitedFor; }

}  // namespace Engine::Background
