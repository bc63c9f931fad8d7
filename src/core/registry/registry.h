#pragma once

#include "core/messages/bus.h"
#include "core/registry/static_type.h"

namespace Qavo {

// A registered service. Derive from StaticBehaviour (a component) or StaticPattern (a plain object).
class IStatic : public virtual ISender, public virtual ISubscriber {
 public:
  virtual StaticType ServiceKey() const { return StaticType::StaticPattern; }
  virtual bool IsEmpty() const { return false; }

  void SaveInstance();
  // Clears the key, whichever service holds it by now.
  void DeleteInstance();
};

// The process-wide map from key to service. It owns nothing, and the last registration under a key wins.
namespace StaticContainer {

// Null removes the entry.
void Set(StaticType key, IStatic* service);
IStatic* Get(StaticType key);
// A service under the key that is not of the class wanted is a fault of the content that made it.
void ReportWrongType(StaticType key, const std::type_info& wanted, const IStatic& found);

}  // namespace StaticContainer

inline IStatic* Instance(StaticType key) { return StaticContainer::Get(key); }

// The service under the key as a T, or null. An interface that declares kKey needs no argument:
// Instance<IFiles>().
template <class T>
T* Instance(StaticType key = T::kKey) {
  IStatic* service = StaticContainer::Get(key);
  if (!service) return nullptr;
  T* typed = dynamic_cast<T*>(service);
  if (!typed) StaticContainer::ReportWrongType(key, typeid(T), *service);
  return typed;
}

bool Exists(StaticType key);

// The bus by key. Each does nothing when no service is registered there. They have a namespace of their own
// because a class's members of the same names would hide them.
namespace Registry {

// Point to point: the service reacts.
void Reaction(StaticType key, Message message, const Parameters& parameters = {});
// The service sends the message to its subscribers, without reacting itself.
void Event(StaticType key, Message message, const Parameters& parameters = {});
void AddSubscriber(StaticType key, ISubscriber* subscriber);
void RemoveSubscriber(StaticType key, ISubscriber* subscriber);

}  // namespace Registry

// A member that finds a service on first use, and again whenever it has none or the one it had was destroyed:
//   Service<IFiles> files;  Service<ISounds> sounds{StaticType::Sounds};  ...  if (sounds) sounds->Play(12);
// Given a key, T may be incomplete where the member is declared. -> without a service throws, like an empty
// Handle.
template <class T>
class Service {
 public:
  Service() : key(T::kKey) {}
  explicit Service(StaticType serviceKey) : key(serviceKey) {}

  T* Get() const { return Lookup(); }
  operator T*() const { return Lookup(); }
  T* operator->() const { return Lookup().operator->(); }

 private:
  const Handle<T>& Lookup() const {
    if (!cached) cached = Instance<T>(key);
    return cached;
  }

  StaticType key;
  mutable Handle<T> cached;
};

}  // namespace Qavo
