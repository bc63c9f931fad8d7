#pragma once

#include <concepts>
#include <functional>

#include "engine/base/object.h"
#include "engine/prelude.h"

namespace Qavo {

// What to do when a tween gets somewhere. Written as {this, [this] { ... }} or {this, &T::Method}, it is
// dropped once its owner is destroyed. A bare lambda lives as long as the tween, so it may only touch the
// tween's own target.
class TweenCallback {
 public:
  TweenCallback() = default;
  template <std::invocable F>
  TweenCallback(F function) : action(std::move(function)) {}
  TweenCallback(Object* owner, std::function<void()> function)
      : action([owner = Handle<Object>(owner), function = std::move(function)] {
          if (owner && function) function();
        }) {}
  template <class Owner, class T>
  TweenCallback(Owner* owner, void (T::*method)())
      : TweenCallback(owner, [owner, method] { (owner->*method)(); }) {}

  void operator()() const {
    if (action) action();
  }

 private:
  std::function<void()> action;
};

}  // namespace Qavo
