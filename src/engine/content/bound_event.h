#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/content/types.h"

namespace Engine {

class Component;

// The calls that a template binds to an event, written as one or a list of:
//   "Close"                   the nearest component, on this object or above it, with that operation
//   "Panel/Gift.Take"         that operation of the object that the link names
//   {"call": "Select", "argument": 2}
class BoundCalls {
 public:
  void Read(const Json& json, Reader& reader);
  void CopyFrom(const BoundCalls& other, const Cloner& cloner);
  void Invoke(const Parameters& values) const;
  bool Empty() const { return calls.empty(); }

 private:
  struct Call {
    Handle<Component> target;
    const OperationInfo* operation;
    Value argument;
  };

  std::vector<Call> calls;
};

// A signal that templates can bind operations to. Those run first, and Clear() spares them.
template <class... Args>
class BoundEvent : public Signal<Args...> {
 public:
  void operator()(const Args&... args) const {
    if (!bound.Empty()) bound.Invoke({Value(args)...});
    Signal<Args...>::operator()(args...);
  }

  BoundCalls bound;
};

}  // namespace Engine
