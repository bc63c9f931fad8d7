/*
 * Keeps the listeners in a shared list, which is copied before a change if a run still holds it.
 * Slots of destroyed owners stay in it, uncounted, until the list is about to grow.
 */
#include "engine/base/signal.h"

#include <algorithm>

namespace Engine {

void SignalBase::Remove(const Object* owner) {
  if (!slots || !owner) return;
  std::erase_if(Writable(), [&](const Slot& slot) { return slot.owner == owner->Identity(); });
}

void SignalBase::Remove(ListenerId id) {
  if (!slots || id == ListenerId::None) return;
  std::erase_if(Writable(), [&](const Slot& slot) { return slot.id == id; });
}

size_t SignalBase::Count() const { return slots ? std::ranges::count_if(*slots, &Slot::Alive) : 0; }

ListenerId SignalBase::Connect(const Object* owner, MethodKey method, std::shared_ptr<const void> function) {
  static uint32_t lastId = 0;
  std::vector<Slot>& list = Writable();
  // Sweeping only when full spares most additions the pass, and may free enough room to avoid a
  // larger block.
  if (list.size() == list.capacity()) std::erase_if(list, [](const Slot& slot) { return !slot.Alive(); });
  list.push_back({owner ? owner->Identity() : ObjectId{}, method, ListenerId{++lastId}, std::move(function)});
  return list.back().id;
}

ListenerId SignalBase::Find(const Object* owner, MethodKey method) const {
  if (!slots || !owner) return ListenerId::None;
  // From the back, since a method may be listening twice and the last one added is wanted.
  for (auto slot = slots->rbegin(); slot != slots->rend(); ++slot) {
    if (slot->owner == owner->Identity() && slot->method == method) return slot->id;
  }
  return ListenerId::None;
}

std::vector<SignalBase::Slot>& SignalBase::Writable() {
  if (!slots) {
    slots = std::make_shared<std::vector<Slot>>();
  } else if (slots.use_count() > 1) {
    // A run in progress holds another reference and goes on reading the old list.
    slots = std::make_shared<std::vector<Slot>>(*slots);
  }
  return *slots;
}

}  // namespace Engine
