#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/registry/static_behaviour.h"

namespace Qavo {

// Runs routines for senders that cannot run their own: plain objects, and components that may be inactive.
// One routine a sender. It goes on while the sender is inactive, and ends once the sender is destroyed.
// A routine with a null sender runs to its end, so it must hold what it uses by Handle.
class ICoroutines {
 public:
  static constexpr StaticType kKey = StaticType::Coroutines;
  virtual ~ICoroutines() = default;

  // Stops the sender's previous routine first.
  virtual void StartStaticCoroutine(const Object* sender, Routine routine) = 0;
  virtual void StopStaticCoroutine(const Object* sender) = 0;
};

class Coroutines : public StaticBehaviour, public ICoroutines {
 public:
  StaticType ServiceKey() const override { return kKey; }

  void StartStaticCoroutine(const Object* sender, Routine routine) override;
  void StopStaticCoroutine(const Object* sender) override;

 private:
  struct Entry {
    ObjectId sender;
    int64_t serial;
    std::optional<RoutineHandle> handle;  // none during the routine's first step
  };

  std::vector<Entry> coroutines;
  int64_t started = 0;
};

// Through the registered service; nothing happens without one.
void StartStaticCoroutine(const Object* sender, Routine routine);
void StopStaticCoroutine(const Object* sender);

}  // namespace Qavo
