/*
 * Holds the map from key to service and sends messages and subscriptions to whichever service has
 * the key. Services enter through SaveInstance and leave through DeleteInstance, and lookups go
 * through StaticContainer::Get.
 */
#include "core/registry/registry.h"

#include <unordered_map>

#include "engine/base/log.h"

namespace Qavo {
namespace {

// A local static is built on first use, so a service that registers during another file's static
// initialisation still finds a constructed map.
std::unordered_map<StaticType, Handle<IStatic>>& Services() {
  static std::unordered_map<StaticType, Handle<IStatic>> services;
  return services;
}

}  // namespace

void IStatic::SaveInstance() { StaticContainer::Set(ServiceKey(), this); }

void IStatic::DeleteInstance() { StaticContainer::Set(ServiceKey(), nullptr); }

void StaticContainer::Set(StaticType key, IStatic* service) {
  if (service)
    Services()[key] = service;
  else
    Services().erase(key);
}

IStatic* StaticContainer::Get(StaticType key) {
  const auto found = Services().find(key);
  // An entry can outlast its service; its handle then gives null, the same answer as for a missing
  // key.
  return found == Services().end() ? nullptr : found->second.Get();
}

void StaticContainer::ReportWrongType(StaticType key, const std::type_info& wanted, const IStatic& found) {
  Log::Fault("the service {} is a {}, not the {} wanted", key, QualifiedName(typeid(found)),
             QualifiedName(wanted));
}

// Also false for a service that reports itself empty. Reaction and the two subscriber functions
// skip such a service, while Event needs only a registered one.
bool Exists(StaticType key) {
  const IStatic* service = Instance(key);
  return service && !service->IsEmpty();
}

void Registry::Reaction(StaticType key, Message message, const Parameters& parameters) {
  if (Exists(key)) Instance(key)->Reaction(message, parameters);
}

void Registry::Event(StaticType key, Message message, const Parameters& parameters) {
  if (IStatic* service = Instance(key)) service->Event(message, parameters);
}

void Registry::AddSubscriber(StaticType key, ISubscriber* subscriber) {
  if (Exists(key)) Instance(key)->AddSubscriber(subscriber);
}

void Registry::RemoveSubscriber(StaticType key, ISubscriber* subscriber) {
  if (Exists(key)) Instance(key)->RemoveSubscriber(subscriber);
}

}  // namespace Qavo
