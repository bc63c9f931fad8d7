/*
 * Read-only answers about the running build, found under the DevelopmentInfo key: its versions as
 * text, and its platform both as an enum and as text.
 */
#pragma once

#include <string>

#include "core/registry/static_type.h"
#include "core/types/platform_type.h"

namespace Qavo {

// What build is running.
class IDevelopmentInfo {
 public:
  static constexpr StaticType kKey = StaticType::DevelopmentInfo;
  virtual ~IDevelopmentInfo() = default;

  virtual std::string NetVersion() const = 0;
  virtual std::string Version() const = 0;
  virtual PlatformType GetPlatformType() const = 0;
  // "Linux", "Android"...
  virtual std::string Platform() const = 0;
};

}  // namespace Qavo
