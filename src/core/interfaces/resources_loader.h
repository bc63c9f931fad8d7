#pragma once

#include <string>
#include <type_traits>

#include "core/registry/static_type.h"
#include "engine/content/resources.h"
#include "engine/prelude.h"

namespace Qavo {

// Resources by path. The engine's store keeps what it has found, by path and type, so this adds no cache of
// its own.
class IResourcesLoader {
 public:
  static constexpr StaticType kKey = StaticType::ResourcesLoader;
  virtual ~IResourcesLoader() = default;

  // An asset as a Shared<T>, or for Load<SceneObject> the root of a template. Null when there is none.
  template <class T>
  auto Load(std::string_view path) const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return Resources::LoadTemplate(path);
    } else {
      return Resources::Load<T>(path);
    }
  }
};

}  // namespace Qavo
