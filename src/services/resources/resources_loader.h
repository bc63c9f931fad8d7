#pragma once

#include "core/interfaces/resources_loader.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

// Makes IResourcesLoader available through the registry.
class ResourcesLoader : public StaticBehaviour, public IResourcesLoader {
 public:
  StaticType ServiceKey() const override { return kKey; }
};

}  // namespace Qavo
