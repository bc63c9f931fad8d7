/*
 * Subscribes to each new UI hub and collects the distinct messages and pages it hears.
 */
#include "drive/hub_watcher.h"

namespace Qavo::Drive {

HubWatcher::HubWatcher() {
  Scene::AddSystem(Phase::BeforeStart, [self = Handle<HubWatcher>(this)] {
    if (self) self->Join();
  });
}

void HubWatcher::Join() {
  IStatic* current = Instance(StaticType::UI);
  // This runs more than once, so the check keeps a hub already joined from being subscribed to
  // twice.
  if (!current || current == hub) return;
  hub = current;
  current->AddSubscriber(this);
}

void HubWatcher::Reaction(Message message, const Parameters& parameters) {
  messages.insert(message);
  if (message != Message::SetPage) return;
  const Page page = parameters.Get<Page>();
  if (std::ranges::find(pagesSeen, page) == pagesSeen.end()) pagesSeen.push_back(page);
}

}  // namespace Qavo::Drive
