#pragma once

#include <string>
#include <vector>

#include "core/registry/static_behaviour.h"

namespace Qavo {

class INotifications {
 public:
  static constexpr StaticType kKey = StaticType::NotificationsVeyla;
  virtual ~INotifications() = default;

  // `title` and `text` are text keys.
  virtual void Shedule(const std::string& channelId, const std::string& title, const std::string& text,
                       int minutes) = 0;
  // Cancels all.
  virtual void UnShedule() = 0;
};

// The platform's local notifications; a component on the service's object. Without one nothing is scheduled.
class INotificationLogic {
 public:
  virtual ~INotificationLogic() = default;

  virtual void StartNotifications() = 0;
  virtual void StopNotifications() = 0;
  virtual void UnShedule() = 0;
  virtual void UnShedule(int notificationId) = 0;
  virtual void Shedule(const std::string& channelId, const std::string& title, const std::string& text,
                       int minutes) = 0;
};

struct Notification {
  static void Describe(Fields<Notification>& fields);

  // Through the registered service.
  void Shedule() const;

  std::string title;
  std::string text;
  int minutes = 1;
  std::string channelId;
};

// On every launch it cancels what was scheduled and schedules `startNotifications` afresh.
class NotificationSystem : public StaticBehaviour, public INotifications {
 public:
  static void Describe(Fields<NotificationSystem>& fields);
  StaticType ServiceKey() const override { return kKey; }

  void Shedule(const std::string& channelId, const std::string& title, const std::string& text,
               int minutes) override;
  void UnShedule() override;

  std::vector<Notification> startNotifications;

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;

  Handle<INotificationLogic> logic;
};

// Leaves the schedule alone at launch.
class AndroidNotificationSystem : public NotificationSystem {
  void Start() override {}
};

}  // namespace Qavo
