#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/object.h"

namespace Engine {

class SceneObject;

// Knows where in a content file reading has got to, and reports faults with that place.
class Reader {
 public:
  // Adds a step to the place for as long as it lives.
  class Step {
   public:
    Step(Reader& reader, std::string_view name);
    Step(Reader& reader, size_t index);
    Step(const Step&) = delete;
    ~Step() { reader.place.resize(length); }

   private:
    Reader& reader;
    size_t length;
  };

  explicit Reader(std::string file) : file(std::move(file)) {}

  void Fault(std::string_view problem) const;
  void Expected(std::string_view what, const Json& found) const;
  // Reports an unknown name together with the nearest of the known ones.
  void Unknown(std::string_view what, std::string_view name, const std::vector<std::string>& known) const;

  // The object or component that a link names; null, and a fault, when there is none.
  // "." is the object being read, ".." its parent and "/A/B" a path from the file's root. Any other
  // text is the end of a path, and the nearest match that has what `cast` asks for wins: the object
  // and its descendants first, then its parent's, and so on. "Path:Class" picks among components.
  void* Link(const Json& json, Caster cast, const std::type_info& wanted) const;

  std::string file;
  std::string place;
  SceneObject* object = nullptr;  // whose component is being read; null outside templates
};

// Knows which objects a copy of a tree has made so far.
class Cloner {
 public:
  void Map(const Object* original, Object* copy) { copies[original->Identity().index] = copy; }
  // The copy of that object, or null when it lies outside the tree.
  Object* CopyOf(ObjectId original) const;

 private:
  std::unordered_map<uint32_t, Object*> copies;
};

}  // namespace Engine
