#pragma once

#include "core/registry/registry.h"
#include "core/types/page.h"

// Short ways to the UI hub, for any code. Each does nothing while no hub is registered.
namespace Qavo::Hub {

// The hub passes the message on to its subscribers, and changes the page if the message asks for that.
inline void Send(Message message, const Parameters& parameters = {}) {
  Registry::Reaction(StaticType::UI, message, parameters);
}

// The hub passes the message on to its subscribers without acting on it.
inline void Broadcast(Message message, const Parameters& parameters = {}) {
  Registry::Event(StaticType::UI, message, parameters);
}

// A second Page among the values is where the window goes when it closes; the rest reach its AfterShow.
template <class... Values>
void RequestPage(Page page, const Values&... values) {
  Send(Message::RequestPage, {page, Value(values)...});
}

// Shows a page without making it current (a window over the one that opened it): the hub notes the page shown
// and passes the SetPage on. The values are read as RequestPage's are.
template <class... Values>
void ShowPage(Page page, const Values&... values) {
  Send(Message::SetPage, {page, Value(values)...});
}

// The same through the events queue: the page waits for the next window that hides, unless it is `immediate`.
void QueuePage(Page page, const Parameters& values = {}, bool immediate = false);

Page CurrentPage();
// What the windows were last told to show (None while no hub is registered).
Page ShownPage();

inline void Subscribe(ISubscriber* subscriber) { Registry::AddSubscriber(StaticType::UI, subscriber); }
// From here on the sender's events reach the hub.
void ListenTo(ISender* sender);
// Both ways.
template <class T>
void Connect(T* component) {
  Subscribe(component);
  ListenTo(component);
}

}  // namespace Qavo::Hub
