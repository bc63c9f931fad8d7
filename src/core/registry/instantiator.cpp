/*
 * Turns folders of templates into scene objects, and switches objects off by platform. Sources
 * settles which templates take part, Instantiate copies them into one slot each, and DestroyAll
 * removes the copies from those slots.
 */
#include "core/registry/instantiator.h"

#include <algorithm>

#include "core/interfaces/development_info.h"
#include "core/registry/registry.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace Qavo {

void Instantiator::Describe(Fields<Instantiator>& fields) {
  fields.Optional("path", &Instantiator::path)
      .Optional("setParent", &Instantiator::setParent)
      .Optional("check", &Instantiator::check)
      .Optional("method", &Instantiator::method)
      .Optional("also", &Instantiator::also)
      .Optional("without", &Instantiator::without);
}

Instantiator* Instantiator::Create(SceneObject* target, std::string path) {
  return target->AddComponent<Instantiator>([&](Instantiator& added) { added.path = std::move(path); });
}

void Instantiator::OnCreated() {
  if (method == Method::WhenCreated) Instantiate();
}

// One dismissed before its start would leave objects that nobody destroys.
void Instantiator::Start() {
  if (method == Method::WhenStarted && !dismissed) Instantiate();
}

std::vector<SceneObject*> Instantiator::Sources() const {
  std::vector<SceneObject*> sources = Resources::LoadTemplates(path);
  for (const std::string& folder : also) {
    for (SceneObject* more : Resources::LoadTemplates(folder)) {
      // The first template of a name wins. With A and C in the main folder and B and C in an added
      // one, the result is A, B and the main folder's C.
      if (std::ranges::none_of(sources, [&](const SceneObject* known) { return known->name == more->name; }))
        sources.push_back(more);
    }
  }
  // Without added folders the loader's order stands.
  if (!also.empty()) std::ranges::stable_sort(sources, {}, &SceneObject::name);
  for (const std::string& name : without) {
    const size_t before = sources.size();
    std::erase_if(sources, [&](const SceneObject* source) { return source->name == name; });
    if (sources.size() == before)
      Log::Fault("Instantiator: {}/ has no template '{}' to go without", path, name);
  }
  return sources;
}

void Instantiator::Instantiate() {
  instantiated.clear();
  for (const SceneObject* source : Sources()) {
    // Looked up again for each template, just before its copy would be made.
    const bool skipped = check && Scene::Find(source->name);
    SceneObject* copy = skipped ? nullptr : Engine::Instantiate(source, setParent ? Owner() : nullptr);
    // The copy takes the template's exact name, which is what a later check searches for.
    if (copy) copy->name = source->name;
    // Skipped templates get a slot too, so index i here and in InstantiateAll's result matches
    // index i of the sources.
    instantiated.emplace_back(copy);
  }
}

void Instantiator::DestroyAll() {
  // Destruction waits for the end of the frame, so Start may still run before it and must see the
  // flag.
  dismissed = true;
  for (SceneObject* object : instantiated) Destroy(object);
  Destroy(this);
}

void PlatformEnabler::Describe(Fields<PlatformEnabler>& fields) {
  fields.Optional("platforms", &PlatformEnabler::platforms);
}

void PlatformEnabler::Start() {
  const auto* info = Instance<IDevelopmentInfo>();
  // An empty list deactivates the object on every platform. Without a development info service the
  // platform is unknown and the object stays as it is.
  if (info && std::ranges::count(platforms, info->GetPlatformType()) == 0) Owner()->SetActive(false);
}

}  // namespace Qavo
