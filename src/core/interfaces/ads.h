#pragma once

#include <functional>
#include <string>

#include "core/registry/static_type.h"

namespace Qavo {

// The ad container, which everyone addresses, and each provider behind it.
class IADS {
 public:
  static constexpr StaticType kKey = StaticType::AdsManager;
  using Callback = std::function<void(bool watched)>;
  virtual ~IADS() = default;

  virtual void Init() = 0;
  // The callback runs in a later frame, at most once, and never for an interstitial or an ad closed early.
  // It may outlive the caller, so it must hold what it needs weakly or shared.
  virtual void ShowAds(const std::string& placementId, Callback callback) = 0;
  virtual bool AdAvailable(const std::string& placementId) = 0;
};

}  // namespace Qavo
