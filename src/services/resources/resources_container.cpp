/*
 * Makes objects from a numbered catalogue: an id leads to an entry, the entry to a template loaded
 * on first use and then kept, and the template to an instance under a shared parent.
 */
#include "services/resources/resources_container.h"

namespace Qavo {

void Resource::Describe(Fields<Resource>& fields) {
  fields.Required("id", &Resource::id).Optional("resource", &Resource::resource);
}

void ResourcesContainer::Describe(Fields<ResourcesContainer>& fields) {
  fields.Optional("container", &ResourcesContainer::container).Optional("path", &ResourcesContainer::path);
}

SceneObject* ResourcesContainer::InstantiateResource(int id, Vec3 position, Quat rotation) {
  const Resource* entry = FindResource(id);
  if (!entry) return nullptr;
  const auto [loaded, isNew] = loadedResources.try_emplace(id);
  // Runs once per id: a failed load stays in the map as an empty handle, so later requests log the
  // error again without loading.
  if (isNew) loaded->second = Resources::LoadTemplate(path + entry->resource);
  if (!loaded->second) {
    Log::Error("Loading error: '{0}'", path + entry->resource);
    return nullptr;
  }
  return Instantiate(loaded->second, position, rotation, Container());
}

SceneObject* ResourcesContainer::Container() {
  // Throws std::bad_cast if the class that mixes this in isn't also a Component.
  if (!container) container = dynamic_cast<Component&>(*this).Owner();
  return container;
}

Resource* ResourcesContainer::FindResource(int id) {
  // An empty catalogue leaves the index empty, so GetResources is asked again at the next lookup.
  if (dictionary.empty()) {
    for (Resource* entry : GetResources()) dictionary.emplace(entry->id, entry);
  }
  const auto found = dictionary.find(id);
  return found == dictionary.end() ? nullptr : found->second;
}

}  // namespace Qavo
