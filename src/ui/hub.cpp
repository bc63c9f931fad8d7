/*
 * Looks up the hub and the events queue at each call, so callers need not hold either: without a
 * queue the page is dropped, and without a hub the page reads as None.
 */
#include "ui/hub.h"

#include "core/interfaces/ui.h"
#include "core/messages/events_queue.h"

namespace Qavo::Hub {

void QueuePage(Page page, const Parameters& values, bool immediate) {
  // The page must come first, with the window's values after it.
  Parameters parameters{page};
  parameters.Append(values);
  if (auto* queue = Instance<IEventsQueue>()) {
    queue->AddToQueue(StaticType::UI, Message::RequestPage, immediate, std::move(parameters));
  }
}

Page CurrentPage() {
  const IUI* hub = Instance<IUI>();
  return hub ? hub->CurrentPage() : Page::None;
}

Page ShownPage() {
  const IUI* hub = Instance<IUI>();
  return hub ? hub->ShownPage() : Page::None;
}

void ListenTo(ISender* sender) {
  if (IStatic* hub = Instance(StaticType::UI)) sender->AddSubscriber(hub);
}

}  // namespace Qavo::Hub
