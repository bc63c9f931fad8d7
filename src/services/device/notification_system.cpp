/*
 * Passes requests to the platform component on the same object, translating texts on the way; with
 * no component each call does nothing. A Notification goes through the registered service rather
 * than a given instance.
 */
#include "services/device/notification_system.h"

#include "core/formats/text_format.h"
#include "engine/content/fields.h"

namespace Qavo {

void Notification::Describe(Fields<Notification>& fields) {
  fields.Optional("title", &Notification::title)
      .Optional("text", &Notification::text)
      .Optional("minutes", &Notification::minutes)
      .Optional("channelId", &Notification::channelId);
}

void Notification::Shedule() const {
  // With no service registered the request is dropped silently.
  if (auto* notifications = Instance<INotifications>())
    notifications->Shedule(channelId, title, text, minutes);
}

void NotificationSystem::Describe(Fields<NotificationSystem>& fields) {
  fields.Optional("startNotifications", &NotificationSystem::startNotifications);
}

void NotificationSystem::OnCreated() {
  StaticBehaviour::OnCreated();
  logic = GetComponent<INotificationLogic>();
}

void NotificationSystem::Start() {
  if (logic) logic->StartNotifications();
  // Old entries are cancelled before new ones are added; the other way round would cancel the new
  // ones too.
  UnShedule();
  for (const Notification& notification : startNotifications) notification.Shedule();
}

void NotificationSystem::OnDestroyed() {
  StaticBehaviour::OnDestroyed();
  if (logic) logic->StopNotifications();
}

void NotificationSystem::Shedule(const std::string& channelId, const std::string& title,
                                 const std::string& text, int minutes) {
  // Translated now, so a later change of language does not alter what is already scheduled.
  if (logic) logic->Shedule(channelId, Translate(title), Translate(text), minutes);
}

void NotificationSystem::UnShedule() {
  if (logic) logic->UnShedule();
}

}  // namespace Qavo
