#pragma once

#include <cstdint>
#include <deque>

#include "core/registry/static_behaviour.h"
#include "core/types/page.h"

namespace Qavo {

// Messages that must wait their turn: in practice, requests for screens that would cover the one being looked
// at.
class IEventsQueue {
 public:
  static constexpr StaticType kKey = StaticType::EventsQueue;
  virtual ~IEventsQueue() = default;

  // `emitter` is the service that will react. `immediate` also asks for a release.
  virtual void AddToQueue(StaticType emitter, Message message, bool immediate,
                          Parameters parameters = {}) = 0;
  // Drops the oldest message whose first Page is `page`.
  virtual void RemoveFromQueue(Page page) = 0;
  // Delivers the oldest message in the next frame. Ignored until that delivery has ended.
  virtual void SendFromQueue() = 0;
};

struct EventData {
  void Send() const { Registry::Reaction(emitter, message, parameters); }

  StaticType emitter{};
  Message message{};
  Parameters parameters;
};

class EventsQueue : public StaticBehaviour, public IEventsQueue {
 public:
  StaticType ServiceKey() const override { return kKey; }

  void AddToQueue(StaticType emitter, Message message, bool immediate, Parameters parameters = {}) override;
  void RemoveFromQueue(Page page) override;
  void SendFromQueue() override;

  size_t Count() const { return queue.size(); }

 private:
  Routine Release();

  std::deque<Shared<EventData>> queue;
  bool releasing = false;
  int64_t pageOpenedAt = -1;  // a frame
};

}  // namespace Qavo
