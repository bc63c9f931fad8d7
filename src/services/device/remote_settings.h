#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "services/profile_service.h"

namespace Qavo {

// Whole numbers tuned from outside the build; a component on the service's object.
class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;

  // 0 for a key it does not hold.
  virtual int64_t GetLong(const std::string& key) const = 0;

  Signal<> updated;
};

// Copies remote values into the long records of the same ids, when the profile has loaded and on every
// update. A listed key with no remote value stores 0, so ship a value for each.
class VeylaRemoteSettingsAPI : public ProfileService {
 public:
  static void Describe(Fields<VeylaRemoteSettingsAPI>& fields);
  StaticType ServiceKey() const override { return StaticType::RemoteSettings; }

  std::vector<std::string> longKeys;
  bool debug = false;

 private:
  void OnProfileLoaded() override;
  void CopyValues();

  Handle<IRemoteValues> remote;
};

}  // namespace Qavo
