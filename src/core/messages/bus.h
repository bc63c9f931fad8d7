#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "engine/base/object.h"
#include "engine/base/parameters.h"
#include "engine/prelude.h"

// The message bus. Always derive from these interfaces virtually, so that a class can reach them by several
// roads.
namespace Qavo {

class IDescribed {
 public:
  virtual ~IDescribed() = default;

  // Names the object in logs: "[Class] " followed, for a component, by its object's name.
  virtual std::string Description() const;
};

// The receiving side. A subscriber must also be an Object: lists hold it weakly and forget it once it is
// destroyed.
class ISubscriber : public virtual IDescribed {
 public:
  virtual void Reaction(Message message, const Parameters& parameters = {}) = 0;
};

// The sending side. Derive from Sender rather than implementing it.
class ISender : public virtual IDescribed {
 public:
  // The living subscribers, in the order of delivery.
  virtual std::vector<ISubscriber*> Subscribers() const = 0;
  // Adding one twice has no effect; null is refused with an error.
  virtual void AddSubscriber(ISubscriber* subscriber) = 0;
  virtual void RemoveSubscriber(ISubscriber* subscriber) = 0;
  // Calls every subscriber's Reaction before it returns.
  virtual void Event(Message message, const Parameters& parameters = {}) = 0;
};

// What a delivery does when a reaction changes the list it is walking.
enum class Walk {
  ByPosition,  // goes on by index: a joiner gets the current message, and the one behind a leaver misses it
  Strict,      // logs an error and breaks off
};

// The mixin that makes a class a sender: class Door : public Component, public Sender { ...
// Event(Message::Use); }
class Sender : public virtual ISender {
 public:
  explicit Sender(Walk how = Walk::ByPosition) : walk(how) {}

  std::vector<ISubscriber*> Subscribers() const override;
  void AddSubscriber(ISubscriber* subscriber) override;
  void RemoveSubscriber(ISubscriber* subscriber) override;
  void Event(Message message, const Parameters& parameters = {}) override;

 private:
  std::vector<Handle<ISubscriber>> subscriberList;
  uint32_t listVersion = 0;
  int deliveryDepth = 0;
  Walk walk;
};

inline int Int(const Parameters& parameters) { return parameters.Get<int>(); }
inline std::string Str(const Parameters& parameters) { return parameters.Get<std::string>(); }

}  // namespace Qavo
