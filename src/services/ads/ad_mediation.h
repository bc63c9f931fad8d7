#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/signal.h"
#include "engine/prelude.h"

namespace Qavo {

NAMED_ENUM(AdType, Rewarded = 0, Interstial = 1);

// The ad mediation kit that the live provider drives; a component on the provider's object.
// No event is raised from inside a call. Every event carries the ad unit's id and reaches every listener.
class IAdMediation {
 public:
  using UnitId = const std::string&;

  struct Events {
    Signal<UnitId> loaded;
    Signal<UnitId, int> loadFailed;  // error code
    Signal<UnitId> displayed;
    Signal<UnitId, int> displayFailed;  // error code
    Signal<UnitId> clicked;
    Signal<UnitId, const std::string&, int> reward;  // label, amount; comes before `hidden`
    Signal<UnitId> hidden;
  };

  virtual ~IAdMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsReady(AdType type, UnitId unit) const = 0;
  virtual void Load(AdType type, UnitId unit) = 0;
  // Uses the loaded ad up.
  virtual void Show(AdType type, UnitId unit) = 0;

  Signal<> initialized;
  Events rewarded;
  Events interstitial;
};

}  // namespace Qavo
