#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace Engine {

// Names one listener of one signal, for those that are not removed by owner or method.
enum class ListenerId : uint32_t { None };

class SignalBase {
 public:
  // Removes every listener of that owner.
  void Remove(const Object* owner);
  void Remove(ListenerId id);
  // Removes the listener that was added last with this owner and method.
  template <class Owner, class Method>
  void Remove(const Owner* owner, Method method) {
    Remove(Find(owner, KeyOf(method)));
  }
  template <class Owner, class Method>
  bool Contains(const Owner* owner, Method method) const {
    return Find(owner, KeyOf(method)) != ListenerId::None;
  }
  void Clear() { slots.reset(); }
  // Listeners whose owner still lives.
  size_t Count() const;
  bool Empty() const { return Count() == 0; }

 protected:
  using MethodKey = std::array<uintptr_t, 2>;
  struct Slot {
    ObjectId owner;
    MethodKey method;
    ListenerId id;
    std::shared_ptr<const void> function;

    bool Alive() const { return owner.index == 0 || owner.Alive(); }
  };

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }
  ListenerId Connect(const Object* owner, MethodKey method, std::shared_ptr<const void> function);
  ListenerId Find(const Object* owner, MethodKey method) const;

  // Copied on write, so that a run keeps the list it began with.
  std::shared_ptr<std::vector<Slot>> slots;

 private:
  std::vector<Slot>& Writable();
};

// A list of callbacks, each tied to an owner and forgotten when that owner is destroyed. A run
// calls, in the order they were added, those that were listening when it began; listeners may add,
// remove, fire the signal again or destroy it. A listener may leave out the arguments.
template <class... Args>
class Signal : public SignalBase {
 public:
  // `listener` is a callable, or a method of the owner. With a null owner it stays until removed.
  template <class Owner, class Listener>
  ListenerId Add(Owner owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Keep(owner, KeyOf(listener), [owner, listener](const Args&... args) {
        if constexpr (std::is_invocable_v<Listener, Owner, const Args&...>) {
          (owner->*listener)(args...);
        } else {
          (owner->*listener)();
        }
      });
    } else if constexpr (std::is_invocable_v<Listener&, const Args&...>) {
      return Keep(owner, {}, std::move(listener));
    } else {
      return Keep(owner, {}, [listener = std::move(listener)](const Args&...) mutable { listener(); });
    }
  }
  // Adds the method unless it is listening already.
  template <class Owner, class Method>
  void AddOnce(Owner* owner, Method method) {
    if (!Contains(owner, method)) Add(owner, method);
  }

  void operator()(const Args&... args) const {
    if (const auto snapshot = slots) {
      for (const Slot& slot : *snapshot) {
        if (slot.Alive()) (*static_cast<const Function*>(slot.function.get()))(args...);
      }
    }
  }

 private:
  using Function = std::function<void(const Args&...)>;

  ListenerId Keep(const Object* owner, MethodKey method, Function function) {
    return Connect(owner, method, std::make_shared<Function>(std::move(function)));
  }
};

}  // namespace Engine
