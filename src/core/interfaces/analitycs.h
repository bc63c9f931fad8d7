#pragma once

#include <string>

#include "core/registry/static_type.h"
#include "engine/base/json.h"
#include "engine/prelude.h"

namespace Qavo {

// Fire and forget. `data` is a JSON object of plain values.
class IAnalitycs {
 public:
  static constexpr StaticType kKey = StaticType::Analitycs;
  virtual ~IAnalitycs() = default;

  // To product analytics.
  virtual void SendEvent(const std::string& eventName, const Json& data) = 0;
  // To attribution.
  virtual void SendADS(const std::string& eventName, const Json& data) = 0;
};

}  // namespace Qavo
