#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

// Keeps copies of templates for reuse, deactivated under its own object.
class ObjectPool : public Component {
 public:
  // An active copy of `source` at that pose in the world, with the source's scale and name.
  SceneObject* Spawn(const SceneObject* source, Vec3 position, const Quat& rotation = {},
                     SceneObject* parent = nullptr);
  // Takes back an object that Spawn gave out; any other is destroyed.
  void Return(SceneObject* object);

 private:
  struct Entry {
    Handle<const SceneObject> source;
    Handle<SceneObject> object;
    bool spare;
  };

  Entry& Add(const SceneObject* source, SceneObject* object);

  std::vector<Entry> entries;
};

}  // namespace Engine
