/*
 * Delivers messages synchronously by walking a list of weak handles by index, skipping those whose
 * subscriber has died. Joining and leaving bump a version number, by which a running delivery
 * notices that its list has changed. A depth counter, which nested deliveries raise further, holds
 * back the clearing of dead entries until no walk is under way.
 */
#include "core/messages/bus.h"

#include <algorithm>

#include "core/formats/text_format.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Qavo {
namespace {

// Keeps a count right when a reaction throws.
struct Nesting {
  explicit Nesting(int& counter) : depth(++counter) {}
  ~Nesting() { --depth; }
  int& depth;
};

}  // namespace

std::string IDescribed::Description() const {
  const auto* component = dynamic_cast<const Component*>(this);
  return "[" + ShortName(typeid(*this)) + "] " + (component ? GetName(component) : "");
}

std::vector<ISubscriber*> Sender::Subscribers() const {
  std::vector<ISubscriber*> living;
  for (ISubscriber* subscriber : subscriberList)
    if (subscriber) living.push_back(subscriber);
  return living;
}

void Sender::AddSubscriber(ISubscriber* subscriber) {
  if (!subscriber) return Log::Error("Subscriber is null! {0}", Description());
  // Dropping the dead during a delivery would shift the walk.
  if (deliveryDepth == 0) std::erase_if(subscriberList, [](ISubscriber* entry) { return !entry; });
  if (std::ranges::any_of(subscriberList, [&](ISubscriber* entry) { return entry == subscriber; })) return;
  subscriberList.emplace_back(subscriber);
  ++listVersion;
}

void Sender::RemoveSubscriber(ISubscriber* subscriber) {
  // A dead handle reads as null, so without the null check a null argument would erase the dead
  // entries and could shift a running walk.
  if (subscriber && std::erase_if(subscriberList, [&](ISubscriber* entry) { return entry == subscriber; }))
    ++listVersion;
}

void Sender::Event(Message message, const Parameters& parameters) {
  const Nesting nesting(deliveryDepth);
  const uint32_t version = listVersion;
  // The size is read anew on each pass, since a reaction may lengthen or shorten the list.
  for (size_t i = 0; i < subscriberList.size(); ++i) {
    if (ISubscriber* subscriber = subscriberList[i]) subscriber->Reaction(message, parameters);
    if (listVersion != version && walk == Walk::Strict)
      return Log::Error("{}: the subscriber list changed while {} was delivered; the delivery is broken off",
                        Description(), message);
  }
}

}  // namespace Qavo
