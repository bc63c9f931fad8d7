#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/lifecycle.h"

namespace Engine {

// Calls `call(listener)` for each `Listener` on the collider's object and then on its body's, disabled ones
// included, while their object is active and both colliders exist. The calls may change anything.
template <class Listener, class Collider, class Call>
void Notify(const Handle<Collider>& own, const Handle<Collider>& other, Call call) {
  if (!own || !other) return;
  // A crowd asks thousands of components a step, and a failing cast is slow.
  static std::unordered_map<const std::type_info*, bool> listens;
  std::vector<Handle<Component>> listeners;
  auto collect = [&](const SceneObject* object) {
    for (Component* component : object->Components()) {
      const auto [known, isNew] = listens.try_emplace(&typeid(*component));
      if (isNew) known->second = dynamic_cast<Listener*>(component) != nullptr;
      if (known->second) listeners.emplace_back(component);
    }
  };
  collect(own->Owner());
  if (const Component* body = own->Body(); body && body->Owner() != own->Owner()) collect(body->Owner());
  for (Component* component : listeners) {
    if (!own || !other) return;
    if (!component || !component->Owner()->Active()) continue;
    try {
      call(dynamic_cast<Listener&>(*component));
    } catch (...) {
      Lifecycle::ReportUncaught(component);
    }
  }
}

// Two colliders that touch; see TouchList.
template <class Collider>
struct ColliderPair {
  // An earlier callback of the step may have removed either.
  bool BothEnabled() const {
    return first && second && first->ActiveAndEnabled() && second->ActiveAndEnabled();
  }

  template <class Listener>
  void NotifyBoth(void (Listener::*event)(Collider&)) const {
    Notify<Listener>(first, second, [&](Listener& listener) { (listener.*event)(*second); });
    Notify<Listener>(second, first, [&](Listener& listener) { (listener.*event)(*first); });
  }

  uint64_t key;
  Handle<Collider> first, second;
};

}  // namespace Engine
