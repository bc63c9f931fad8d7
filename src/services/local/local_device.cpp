/*
 * Serves notifications, vibration and remote values from memory and a local file. Notifications
 * and vibrations are just recorded in public lists, while remote values are looked up among the
 * file's first and then the template's.
 */
#include "services/local/local_device.h"

#include "core/files/json_helper.h"
#include "engine/base/excerpt.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Qavo {

void LocalNotifications::UnShedule(int notificationId) {
  std::erase_if(scheduled, [&](const Entry& entry) { return entry.id == notificationId; });
}

void LocalNotifications::Shedule(const std::string& channelId, const std::string& title,
                                 const std::string& text, int minutes) {
  // Ids keep rising even after the list is cleared, so an old id cannot cancel a newer entry.
  scheduled.push_back({nextId++, {title, text, minutes, channelId}});
}

void LocalVibrator::Vibrate(int64_t milliseconds) {
  vibrations.push_back(milliseconds);
  if (vibrations.size() > kRemembered) vibrations.pop_front();
}

void LocalVibrator::Vibrate(const std::vector<int64_t>& pattern, int) {
  // Even places hold pauses and odd ones vibrations: {0, 100, 50, 200} records 100 and 200.
  for (size_t i = 1; i < pattern.size(); i += 2) Vibrate(pattern[i]);
}

void LocalRemoteValues::Describe(Fields<LocalRemoteValues>& fields) {
  fields.Optional("values", &LocalRemoteValues::values).Optional("file", &LocalRemoteValues::file);
}

int64_t LocalRemoteValues::GetLong(const std::string& key) const {
  for (const auto* source : {&fetched, &values})
    if (const auto found = source->find(key); found != source->end()) return found->second;
  return 0;
}

void LocalRemoteValues::Reload() {
  const std::string path = DataFolder::PathOf(file);
  std::map<std::string, int64_t> read;
  try {
    // A missing file counts as an empty one, so deleting it brings the template's values back at
    // the next Reload.
    const Json dictionary = JsonHelper::FromJSON(Disk::Exists(path) ? Disk::Read(path).value_or("") : "{}");
    for (const auto& [key, value] : dictionary.Members()) {
      if (!value.IsInt())
        return Log::Error("Remote settings '{}': '{}' is not a whole number", path, Excerpt(key));
      // Collected apart from `fetched`, so an error halfway through leaves the old values whole.
      read[key] = value.AsInt();
    }
  } catch (const JsonError& error) {
    return Log::Error("Remote settings '{}' cannot be read: {}", path, error.what());
  }
  if (read == fetched) return;
  // Replaced before the event, so that handlers calling GetLong get the new values.
  fetched = std::move(read);
  updated();
}

void LocalRemoteValues::OnPaused(bool paused) {
  if (!paused) Reload();
}

}  // namespace Qavo
