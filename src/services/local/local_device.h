#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "services/device/notification_system.h"
#include "services/device/remote_settings.h"
#include "services/device/vibration_system.h"

// Stand-ins for what a desktop lacks.
namespace Qavo {

// Keeps the schedule in a list; nothing is ever shown.
class LocalNotifications : public Component, public INotificationLogic {
 public:
  struct Entry {
    int id;
    Notification notification;
  };

  void StartNotifications() override { running = true; }
  void StopNotifications() override { running = false; }
  void UnShedule() override { scheduled.clear(); }
  void UnShedule(int notificationId) override;
  void Shedule(const std::string& channelId, const std::string& title, const std::string& text,
               int minutes) override;

  bool running = false;
  std::vector<Entry> scheduled;

 private:
  int nextId = 1;
};

// Remembers the latest vibrations.
class LocalVibrator : public Component, public IVibrator {
 public:
  static constexpr size_t kRemembered = 64;

  void Vibrate(int64_t milliseconds) override;
  // Records one pass of the pattern.
  void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;

  std::deque<int64_t> vibrations;  // milliseconds, oldest first
};

// The values shipped in the template, overridden by those of a JSON file in the data folder:
// {"longs.adsveyla": 3}. The file is read at launch and whenever the game comes back from a pause.
class LocalRemoteValues : public Component, public IRemoteValues {
 public:
  static void Describe(Fields<LocalRemoteValues>& fields);

  int64_t GetLong(const std::string& key) const override;
  // Raises `updated` when the file's values have changed. A damaged file is reported and changes nothing.
  void Reload();

  std::map<std::string, int64_t> values;
  std::string file = "remote_settings.json";

 private:
  void OnCreated() override { Reload(); }
  void OnPaused(bool paused) override;

  std::map<std::string, int64_t> fetched;
};

}  // namespace Qavo
