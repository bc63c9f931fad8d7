#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Qavo {

// A numbered entry of a catalogue.
struct Resource {
  static void Describe(Fields<Resource>& fields);

  std::string resource;  // path below the container's own
  int id = 0;
};

struct ShellResource : Resource {};

// The mixin of a component that owns a catalogue of templates and makes objects from them by id:
//   class Shells : public Component, public ResourcesContainer {
//     std::vector<Resource*> GetResources() override { return Listed(shells); }
class ResourcesContainer {
 public:
  static void Describe(Fields<ResourcesContainer>& fields);
  virtual ~ResourcesContainer() = default;

  // Null for an unknown id, and with an error for a missing template.
  SceneObject* InstantiateResource(int id, Vec3 position, Quat rotation);
  // `container`, which becomes the component's own object if it was left empty.
  SceneObject* Container();

  Handle<SceneObject> container;  // parent of what is made
  std::string path = "FX/";       // prefix of every entry's path

 protected:
  // Asked once; the entries must stay where they are. The first entry of an id wins.
  virtual std::vector<Resource*> GetResources() = 0;
  Resource* FindResource(int id);

  template <class... Lists>
  static std::vector<Resource*> Listed(Lists&... lists) {
    std::vector<Resource*> listed;
    const auto append = [&listed](auto& list) {
      for (Resource& entry : list) listed.push_back(&entry);
    };
    (append(lists), ...);
    return listed;
  }

 private:
  std::map<int, Resource*> dictionary;
  std::map<int, Handle<SceneObject>> loadedResources;  // also those that were not found
};

}  // namespace Qavo
