#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/analytics/analytics_kits.h"

// Analytics that never leave the machine.
namespace Qavo {

// Appends each event as a line of JSON, {"time", "name", "parameters"}, to a file in the data folder.
class LocalEventLog : public Component {
 public:
  // A file that has outgrown this becomes "NAME.old" and a new one starts.
  static constexpr uintmax_t kMaxBytes = 1 << 20;

  static void Describe(Fields<LocalEventLog>& fields);

  std::string file;

 protected:
  explicit LocalEventLog(std::string defaultFile) : file(std::move(defaultFile)) {}
  void Append(const std::string& eventName, const Json& parameters) const;
};

class LocalProductAnalytics : public LocalEventLog, public IProductAnalyticsKit {
 public:
  LocalProductAnalytics() : LocalEventLog("analytics.jsonl") {}

  void ReportEvent(const std::string& eventName, const Json& parameters) override {
    Append(eventName, parameters);
  }
};

// Like the real kits, it tracks nothing unless it was given its key and id before it was initialised.
class LocalAttribution : public LocalEventLog, public IAttributionKit {
 public:
  LocalAttribution() : LocalEventLog("attribution.jsonl") {}

  void SetDeveloperKey(const std::string& key) override { developerKey = key; }
  void SetAppId(const std::string& id) override { appId = id; }
  void Initialize(const std::string& key, const std::string& callbackObject) override;
  void TrackRichEvent(const std::string& eventName,
                      const std::map<std::string, std::string>& values) override;

 private:
  std::string developerKey;
  std::string appId;
  bool initialized = false;
};

class LocalSocial : public LocalEventLog, public ISocialKit {
 public:
  LocalSocial() : LocalEventLog("social.jsonl") {}

  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> onComplete) override;
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& eventName, const Json& parameters) override {
    Append(eventName, parameters);
  }

  int activations = 0;

 private:
  bool initialized = false;
};

}  // namespace Qavo
