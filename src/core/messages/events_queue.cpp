#include "core/messages/events_queue.h"

#include <algorithm>

#include "core/formats/text_format.h"
#include "engine/base/log.h"

namespace Qavo {

void EventsQueue::AddToQueue(StaticType emitter, Message message, bool immediate, Parameters parameters) {
  Log::Warning("Add event to queue: {0}, {1}, {2}, {3}", emitter, message, ToText(immediate),
               ToStringDebug(parameters));
  queue.push_back(std::make_shared<EventData>(EventData{emitter, message, std::move(parameters)}));
  // A page that has only just opened would be replaced unseen; it releases this one when it hides.
  if (immediate && pageOpenedAt != Time::Frame()) SendFromQueue();
}

void EventsQueue::RemoveFromQueue(Page page) {
  const auto found =
      std::ranges::find(queue, page, [](const auto& data) { return data->parameters.template Get<Page>(); });
  if (found != queue.end()) queue.erase(found);
}

void EventsQueue::SendFromQueue() {
  if (releasing || queue.empty()) return;
  Log::Info("{}", FormatString(fmt::format("SendFromQueue: {0}", ToStringDebug(queue.front()->parameters)),
                               "color:magenta"));
  releasing = true;
  StartRoutine(Release());
}

Routine EventsQueue::Release() {
  co_await NextFrame();
  if (!queue.empty()) {
    // Reactions add and remove entries, so this one is held and then removed by identity.
    const Shared<EventData> oldest = queue.front();
    try {
      oldest->Send();
    } catch (const std::exception& error) {
      // One broken screen must not hold up all that wait behind it.
      Log::Fault("{}: delivering {} failed: {}", Description(), oldest->message, error.what());
    }
    if (oldest->message == Message::RequestPage) pageOpenedAt = Time::Frame();
    std::erase(queue, oldest);
  }
  releasing = false;
}

}  // namespace Qavo
