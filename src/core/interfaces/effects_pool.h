#pragma once

#include "core/registry/static_type.h"
#include "engine/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Qavo {

// The side of the effects service that takes spent effects back.
class IEffectsPool {
 public:
  static constexpr StaticType kKey = StaticType::Effects;
  virtual ~IEffectsPool() = default;

  virtual void PutIntoPool(int id, ParticleSystem* particleSystem) = 0;
};

}  // namespace Qavo
