#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/json.h"
#include "engine/prelude.h"

// The outside kits behind the analytics backends. Each is a component on its backend's object; a backend
// without one sends nothing.
namespace Qavo {

class IProductAnalyticsKit {
 public:
  virtual ~IProductAnalyticsKit() = default;

  virtual void ReportEvent(const std::string& name, const Json& parameters) = 0;
};

class IAttributionKit {
 public:
  virtual ~IAttributionKit() = default;

  virtual void SetDeveloperKey(const std::string& key) = 0;
  virtual void SetAppId(const std::string& id) = 0;
  virtual void Initialize(const std::string& key, const std::string& callbackObject) = 0;
  virtual void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

class ISocialKit {
 public:
  virtual ~ISocialKit() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const Json& parameters) = 0;
};

}  // namespace Qavo
