#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Engine {

// Threads that take jobs from one queue in the order given, started with the first job. Jobs not yet taken
// when it goes are dropped; those being run are finished first.
class JobThreads {
 public:
  explicit JobThreads(int count) : count(count) {}
  JobThreads(const JobThreads&) = delete;
  JobThreads& operator=(const JobThreads&) = delete;
  ~JobThreads();

  void Post(std::function<void()> job);
  // A job that no thread has taken yet, for the caller to run itself; empty when there is none.
  std::function<void()> Take();
  // Returns once every job posted so far has run on these threads.
  void WaitIdle();

 private:
  void Run(const std::stop_token& stop);

  int count;
  std::mutex mutex;
  std::condition_variable woken, idle;
  std::deque<std::function<void()>> jobs;
  int busy = 0;
  std::vector<std::jthread> threads;  // last, so that they are joined first
};

}  // namespace Engine
