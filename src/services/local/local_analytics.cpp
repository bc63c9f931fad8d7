/*
 * Writes analytics events to local files instead of sending them. The kits share Append, which
 * moves an oversized file aside before adding its line. Attribution drops events until Initialize
 * has accepted its key and id.
 */
#include "services/local/local_analytics.h"

#include <filesystem>

#include "core/helpers/current_time.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/disk.h"

namespace Qavo {

void LocalEventLog::Describe(Fields<LocalEventLog>& fields) { fields.Optional("file", &LocalEventLog::file); }

// Events are fire and forget, so a file that cannot be written is no error.
void LocalEventLog::Append(const std::string& eventName, const Json& parameters) const {
  const std::string path = DataFolder::PathOf(file);
  std::error_code error;
  // For a missing file file_size returns the largest value, which passes the size test, so the
  // error must be checked as well. The rename replaces an earlier ".old".
  if (std::filesystem::file_size(path, error) > kMaxBytes && !error)
    std::filesystem::rename(path, path + ".old", error);

  Json line = Json::Object();
  line.Set("time", CurrentTime());
  line.Set("name", eventName);
  line.Set("parameters", parameters);
  Disk::Append(path, line.Dump() + '\n');
}

void LocalAttribution::Initialize(const std::string& key, const std::string&) {
  // The key must equal the one given to SetDeveloperKey. A later call that fails turns tracking
  // off again.
  initialized = !key.empty() && key == developerKey && !appId.empty();
  if (!initialized)
    Log::Error("Attribution needs its developer key and application id before it is initialised");
}

void LocalAttribution::TrackRichEvent(const std::string& eventName,
                                      const std::map<std::string, std::string>& values) {
  if (!initialized) return;
  Json parameters = Json::Object();
  for (const auto& [key, value] : values) parameters.Set(key, value);
  Append(eventName, parameters);
}

void LocalSocial::Initialize(std::function<void()> onComplete) {
  // Set first, because the callback runs inside this call and may ask IsInitialized.
  initialized = true;
  onComplete();
}

}  // namespace Qavo
