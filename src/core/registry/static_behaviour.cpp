/*
 * Ties a service's place in the registry to its lifetime, from creation to destruction.
 */
#include "core/registry/static_behaviour.h"

#include "core/formats/text_format.h"

namespace Qavo {

std::string StaticBehaviour::Description() const {
  return fmt::format("[{}] {}", ServiceKey(), GetName(this));
}

void StaticBehaviour::OnCreated() {
  Owner()->KeepAcrossScenes();
  SaveInstance();
}

void StaticBehaviour::OnDestroyed() {
  // Sent before unregistering, so subscribers that react can still find the service under its key.
  Event(Message::DestroyStatic, {ServiceKey()});
  DeleteInstance();
  Registry::RemoveSubscriber(StaticType::UI, this);
}

void StaticPattern::OnCreated() { SaveInstance(); }

void StaticPattern::OnDestroyed() {
  DeleteInstance();
  Registry::RemoveSubscriber(StaticType::UI, this);
}

}  // namespace Qavo
