/*
 * Measures one event sent to a hundred subscribers, and counts the allocations that sending makes
 * on this thread.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "core/messages/bus.h"

namespace Qavo {
namespace {

struct Counter : Object, virtual ISubscriber {
  void Reaction(Message message, const Parameters& parameters) override {
    if (message == Message::Hit) total += parameters.Get<int>();
  }

  int64_t total = 0;
};

void MessageTo100Subscribers(benchmark::State& state) {
  Sender sender;
  // Sized before the addresses are handed out, since growing the vector would move the counters
  // away from the sender's pointers.
  std::vector<Counter> counters(100);
  for (Counter& counter : counters) sender.AddSubscriber(&counter);

  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = Bench::Allocations();
    sender.Event(Message::Hit, {1, 2.5f, true});
    allocations += Bench::Allocations() - before;
  }
  // The sum over all iterations, not an average.
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(MessageTo100Subscribers);

}  // namespace
}  // namespace Qavo
